#include "app/Intro.h"

int main(int argc, char** argv)
{
    return RunIntro(argc, argv);
}
