#pragma once

#include <map>
#include <string>

#include "app/form.h"

// What both front ends' window tests expect, stated once.
namespace testing_support {

// Where the controls lie in the client area at the design's scale.
inline const std::map<std::string, app::Rect> kLayout = {
    {"Button1", {8, 8, 505, 57}},      {"Button2", {408, 136, 97, 25}},
    {"Button3", {432, 215, 81, 41}},   {"Button4", {16, 200, 169, 48}},
    {"SpinEdit1", {192, 207, 33, 30}}, {"SpinEdit2", {232, 207, 33, 30}},
    {"SpinEdit3", {272, 207, 33, 30}}, {"SpinEdit4", {312, 207, 33, 30}},
    {"Panel1", {8, 128, 193, 41}},     {"Bevel1", {8, 192, 345, 64}},
    {"Bevel2", {200, 128, 313, 41}},
};

inline const std::map<std::string, std::string> kCaptions = {
    {"Button1", "ESEGUI UN REBUS A CASO (CHIUDERE LA FINESTRA UNA VOLTA FINITO)"},
    {"Button3", "ESCI"},
    {"Button4", "ESEGUI IL REBUS N."},
    {"Label1", "ULTIMO REBUS ESEGUITO N."},
    {"StaticText1",
     "PER CHIUDERE LA FINESTRA DI GIOCO DEI REBUS USARE LE COMBINAZIONI ALT-F4 OPPURE"},
    {"StaticText2", "CTRL-Q - PER INGRANDIRE L'AREA DI GIOCO USARE LA COMBINAZIONE CTRL-F"},
};

// Typed into a digit field over its selection: letters and the blank are refused with a
// beep each, the rest stays as typed.
struct TypingCase {
  const char* typed;
  const char* kept;
  int refused;
};
inline constexpr TypingCase kMixedTyping{"a5 x+-", "5+-", 3};

}  // namespace testing_support
