#include "support/TestRun.h"

int main (int argc, char** argv)
{
    return test::runAllTests (argc, argv);
}
