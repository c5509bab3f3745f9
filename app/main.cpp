/*
 * Builds the application object and returns RunZelvar's result as the exit status.
 */
#include "ui/application.h"
#include "ui/startup.h"

int main(int argc, char** argv) {
    zelvar::ui::TApplication application(argc, argv);
    return zelvar::ui::RunZelvar(application);
}
