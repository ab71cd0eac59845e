// Program entry: start the backdrop and run the event loop.
#include "board/Avvio.h"

int main(int argc, char* argv[])
{
    return board::avvia(argc, argv);
}
