#include <windows.h>

#include "app/win32/Unit1.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int show_command) {
  // The program reads no command line; only the show command it was started with counts.
  TForm1 form;
  Form1 = &form;
  form.Show(show_command);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  Form1 = nullptr;
  return 0;
}
