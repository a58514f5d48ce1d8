// tessarine-window: the program with its window, started by tessarine.
#include "app/program.h"
#include "editor/app.h"

int main(int argc, char* argv[])
{
    return RunProgram(argc, argv, RunWindow);
}
