#include "app/win32/faces.h"

#include <windows.h>

#include <cstring>
#include <map>
#include <string>

#include "app/form.h"
#include "app/win32/face_resources.h"

namespace app {
namespace {

struct CarriedFile {
  const char* face;
  int resource;
};

constexpr CarriedFile kCarriedFiles[] = {
    {"Liberation Sans", VOZZALINI_FONT_SANS_REGULAR},
    {"Liberation Sans Narrow", VOZZALINI_FONT_SANS_NARROW_REGULAR},
    {"Liberation Sans Narrow", VOZZALINI_FONT_SANS_NARROW_BOLD},
};

int CALLBACK NoteFace(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool IsInstalled(const char* face) {
  LOGFONTA wanted{};
  wanted.lfCharSet = DEFAULT_CHARSET;
  lstrcpynA(wanted.lfFaceName, face, LF_FACESIZE);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExA(screen, &wanted, NoteFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// The files stay registered until the process ends, which is when the system lets go of
// them anyway. A file that cannot be registered leaves the system's own choice of face.
void RegisterCarried(const char* face) {
  for (const CarriedFile& file : kCarriedFiles) {
    if (std::strcmp(file.face, face) != 0) continue;
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(file.resource), RT_RCDATA);
    if (found == nullptr) continue;
    HGLOBAL loaded = LoadResource(nullptr, found);
    DWORD fonts = 0;
    AddFontMemResourceEx(LockResource(loaded), SizeofResource(nullptr, found), nullptr, &fonts);
  }
}

}  // namespace

const char* FaceToUse(const char* design_face) {
  // Asked once per face: the installed fonts do not change while the window is built.
  static std::map<std::string, const char*> chosen;
  static std::map<std::string, bool> registered;
  const auto known = chosen.find(design_face);
  if (known != chosen.end()) return known->second;
  const char* face = design_face;
  if (!IsInstalled(design_face)) {
    face = SubstituteFace(design_face);
    bool& done = registered[face];
    if (!done) RegisterCarried(face);
    done = true;
  }
  chosen.emplace(design_face, face);
  return face;
}

}  // namespace app
