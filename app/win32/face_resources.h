#pragma once

// The font files the launcher carries, as resources of its program; shared by the resource
// script and the code that registers them.
#define VOZZALINI_FONT_SANS_REGULAR 201
#define VOZZALINI_FONT_SANS_NARROW_REGULAR 202
#define VOZZALINI_FONT_SANS_NARROW_BOLD 203
