#pragma once

#include "tools/content/Image.h"

#include <cairo.h>

namespace content {

/// Copies a Cairo image surface (premultiplied, native-endian 0xAARRGGBB words) into straight-alpha pixels.
Image imageOf(cairo_surface_t* surface);

} // namespace content
