#include "app/ui/desktopstartup.h"

int main(int argc, char **argv)
{
    return RunDesktop(argc, argv);
}
