// The same-form floor of the Win32 start-up benchmark: the launcher's window with the same
// controls, captions, fonts and colours, made in straight-line code, with no form table,
// bindings, guard or command layer, and a bare count of the same data folder for Button2 and
// Panel1 before the first show. What the launcher spends beyond this is its own overhead.
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "app/form.h"
#include "app/win32/digit_field.h"
#include "app/win32/faces.h"

namespace {

// Right and bottom of a RECT are exclusive, so each strip is one pixel thick and none overlap. For
// 8, 192, 345, 64 the shadow runs along y 192 from x 8 to 351 and down x 8 to y 254; the light
// runs along y 255 from x 8 to 352 and down x 352, so the top right and bottom left corners are
// light.
void Outline(HDC dc, int left, int top, int width, int height) {
  const RECT shadow[] = {{left, top, left + width - 1, top + 1},
                         {left, top + 1, left + 1, top + height - 1}};
  const RECT light[] = {{left, top + height - 1, left + width, top + height},
                        {left + width - 1, top, left + width, top + height - 1}};
  // System colour brushes belong to Windows and must not be deleted, here or where the form
  // returns them.
  for (const RECT& r : shadow) FillRect(dc, &r, GetSysColorBrush(COLOR_BTNSHADOW));
  for (const RECT& r : light) FillRect(dc, &r, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
}

// PanelProc passes every message through this, so it has to hold the STATIC control's own
// procedure before the panel gets a message.
WNDPROC static_proc = nullptr;

// The panel: the system's centred caption, then the lowered outline around it.
LRESULT CALLBACK PanelProc(HWND panel, UINT message, WPARAM wparam, LPARAM lparam) {
  const LRESULT result = CallWindowProcA(static_proc, panel, message, wparam, lparam);
  // The control has already painted and validated itself, so BeginPaint would now give an empty
  // clip region; GetDC reaches the whole client area. Drawn before the call, the outline would be
  // covered by the control's background.
  if (message == WM_PAINT) {
    RECT box;
    GetClientRect(panel, &box);
    HDC dc = GetDC(panel);
    Outline(dc, 0, 0, box.right, box.bottom);
    ReleaseDC(panel, dc);
  }
  return result;
}

LRESULT CALLBACK FormProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    // The first outline surrounds the run button and the digit fields, the second the last-run
    // label and its count button. BeginPaint also validates the window; without it WM_PAINT would
    // keep coming.
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      Outline(dc, 8, 192, 345, 64);
      Outline(dc, 200, 128, 313, 41);
      EndPaint(window, &paint);
      return 0;
    }
    // Sent by each static before it paints, the panel included, with its device context in wparam.
    // The background colour fills behind the letters and the returned brush the rest, so both must
    // match the form's class brush.
    case WM_CTLCOLORSTATIC:
      SetBkColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_GRADIENTACTIVECAPTION));
      SetTextColor(reinterpret_cast<HDC>(wparam), GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_GRADIENTACTIVECAPTION));
    case WM_CTLCOLORBTN:
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_GRADIENTACTIVECAPTION));
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(window, message, wparam, lparam);
}

// A negative height asks for the character height without internal leading: 11 becomes -11, an em
// of 11 pixels.
HFONT Font(const char* face, int pixels, bool bold) {
  return CreateFontA(-pixels, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                     ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, app::FaceToUse(face));
}

// For a child window the menu argument carries the control id, widened to pointer size first for
// 64-bit builds. Style must include WS_VISIBLE for the control to show with the form.
HWND Child(HWND form, const char* type, const char* text, DWORD style, int left, int top, int width,
           int height, HFONT font, int id = 0, DWORD extended = 0) {
  HWND window = CreateWindowExA(extended, type, text, WS_CHILD | style, left, top, width, height,
                                form, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleA(nullptr), nullptr);
  // A control doesn't take ownership of its font, so the handle has to outlive it. FALSE skips a
  // redraw that would be useless before the form is shown.
  if (font != nullptr) SendMessageA(window, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return window;
}

constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON | BS_CENTER | BS_VCENTER;
constexpr DWORD kText = WS_VISIBLE | SS_LEFT | SS_NOPREFIX;

// A label as wide as its caption in its font.
void Text(HWND form, HDC screen, const char* caption, int left, int top, int height, HFONT font) {
  // Measuring uses the font selected in the device context, so it must be the one the label gets,
  // or the caption is cut off or leaves a gap.
  SelectObject(screen, font);
  SIZE extent{};
  GetTextExtentPoint32A(screen, caption, lstrlenA(caption), &extent);
  Child(form, "STATIC", caption, kText, left, top, extent.cx, height, font);
}

// The launcher's own digit field: its edit box, its two arrows and the hidden label that
// names it, as the Qt floor uses the launcher's.
void Digit(HWND form, const char* name, const char* value, int left, HFONT font) {
  // Static, so the fields outlive this call and last through the message loop; the pointers keep
  // each object at a fixed address when the vector grows.
  static std::vector<std::unique_ptr<app::DigitField>> fields;
  fields.push_back(std::make_unique<app::DigitField>(form, RECT{left, 207, left + 33, 237}, 11,
                                                     font, value, name));
}

// The bare count: every entry of the data folder beside the program but "." and "..".
int CountEntries() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring pattern(path, length);
  pattern.resize(pattern.rfind(L'\\') + 1);
  pattern += L"vozzalini\\*.*";
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(pattern.c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return -1;
  // FindFirstFileW has already delivered one entry. Five found in all, with the two dot entries,
  // give 3; subfolders count like files.
  int count = 1;
  while (FindNextFileW(search, &entry)) ++count;
  FindClose(search);
  return count - 2;
}

}  // namespace

// The form is created without WS_VISIBLE and stays hidden while its controls are made and the
// folder is counted, so its first paint already has the final captions.
int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show_command) {
  WNDCLASSA type{};
  type.style = CS_HREDRAW | CS_VREDRAW;
  type.lpfnWndProc = FormProc;
  type.hInstance = instance;
  type.hIcon = LoadIconA(instance, MAKEINTRESOURCEA(1));
  type.hCursor = LoadCursor(nullptr, IDC_ARROW);
  type.hbrBackground = GetSysColorBrush(COLOR_GRADIENTACTIVECAPTION);
  type.lpszClassName = "SameFormWindow";
  RegisterClassA(&type);

  const app::Rect& outer = app::kOuterGeometry;
  // WS_CLIPCHILDREN keeps the form's background and outlines from painting over the controls.
  HWND form = CreateWindowExA(0, type.lpszClassName,
                              "Same form Win32  -  Vozzalini - www.vozzalini.example.org",
                              WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, outer.left, outer.top,
                              outer.width, outer.height, nullptr, nullptr, instance, nullptr);
  HFONT window_font = Font("MS Sans Serif", 11, false);
  HFONT narrow15_bold = Font("Arial Narrow", 15, true);
  HFONT narrow16 = Font("Arial Narrow", 16, false);
  HFONT narrow16_bold = Font("Arial Narrow", 16, true);
  HFONT arial16 = Font("Arial", 16, false);
  HFONT arial13 = Font("Arial", 13, false);
  // One screen device context serves all the Text calls, so it is released only after the last of
  // them.
  HDC screen = GetDC(nullptr);

  Child(form, "BUTTON", "ESEGUI UN REBUS A CASO (CHIUDERE LA FINESTRA UNA VOLTA FINITO)", kButton,
        8, 8, 505, 57, narrow15_bold, 1);
  HWND count_button = Child(form, "BUTTON", "", kButton, 408, 136, 97, 25, arial16, 2);
  Text(form, screen, "ULTIMO REBUS ESEGUITO N.", 209, 138, 20, narrow16_bold);
  Child(form, "BUTTON", "ESCI", kButton, 432, 215, 81, 41, window_font, 3);
  Digit(form, "Migliaia", "0", 192, narrow16);
  Digit(form, "Centinaia", "0", 232, narrow16);
  Digit(form, "Decine", "0", 272, narrow16);
  Digit(form, "Unit\u00e0", "1", 312, narrow16);
  Child(form, "BUTTON", "ESEGUI IL REBUS N.", kButton, 16, 200, 169, 48, arial13, 8);
  HWND panel =
      Child(form, "STATIC", "0001 REBUS PRESENTI",
            WS_VISIBLE | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, 8, 128, 193, 41, narrow16);
  // Replaces the procedure of this one panel; the other statics keep theirs. The call returns the
  // old procedure, which PanelProc needs.
  static_proc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(panel, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PanelProc)));
  Text(form, screen,
       "PER CHIUDERE LA FINESTRA DI GIOCO DEI REBUS USARE LE COMBINAZIONI ALT-F4 OPPURE", 10, 80,
       17, window_font);
  Text(form, screen, "CTRL-Q - PER INGRANDIRE L'AREA DI GIOCO USARE LA COMBINAZIONE CTRL-F", 10, 96,
       17, window_font);
  ReleaseDC(nullptr, screen);

  // Runs on the window's own thread before the show, so the time to read the folder is part of the
  // measured start-up. If the folder can't be searched, the captions show -1.
  const std::string count = std::to_string(CountEntries());
  SetWindowTextA(count_button, count.c_str());
  SetWindowTextA(panel, (count + " REBUS PRESENTI").c_str());

  ShowWindow(form, show_command);
  // Sends WM_PAINT at once instead of leaving it until the queue is empty.
  UpdateWindow(form);
  MSG message;
  // GetMessageA gives 0 for the WM_QUIT posted on WM_DESTROY and -1 on an error; both end the
  // loop.
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
