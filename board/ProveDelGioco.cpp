// The challenge windows a move opens, as far as the game has them. An empty
// entry makes the move pass the turn as a give-up would.
#include "board/Mossa.h"

namespace Mossa {

Prove proveDelGioco()
{
    Prove p;
    return p;
}

} // namespace Mossa
