#include "table/TableSceneValues.h"

namespace tolvar {

// The struct's own initialisers are the 16:9 layout: with a camera 10 units high, the hand's
// centre card stands about 1.5 units above the bottom edge, the desk's two rows sit at about
// +1.8 and -1.4, and the computer seats' anchors arc between y 3.2 and 3.6.
TableSceneValues DefaultTableSceneValues() { return TableSceneValues{}; }

}  // namespace tolvar
