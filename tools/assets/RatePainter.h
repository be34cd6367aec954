#pragma once
// The rating panel's art: an empty and a filled star, and a crying face in parts (the face, an
// eye, a brow, a hand) so the panel can move them on their own.

#include <string>
#include <utility>
#include <vector>

#include "Canvas.h"

namespace tolvar::assets {

class RatePainter {
public:
    std::vector<std::pair<std::string, Canvas>> All();

    Canvas Star(bool filled);
    Canvas Face();
    Canvas Eye();
    Canvas Brow();
    Canvas Hand();
};

}  // namespace tolvar::assets
