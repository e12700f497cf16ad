#include "form1.h"
#include "window_icon.h"

#include <QApplication>

int main(int, char*[]) {
    // The program takes no arguments: the toolkit is given the program's name alone, so nothing on
    // the command line, a toolkit option included, changes what it does.
    int toolkitArgc = 1;
    char programName[] = "zolva101";
    char* toolkitArgv[] = {programName, nullptr};
    QApplication application(toolkitArgc, toolkitArgv);
    QApplication::setApplicationName(QStringLiteral("Zolvani"));
    QApplication::setApplicationVersion(QStringLiteral("1.00.0001"));
    // Fusion paints every colour the window sets; some desktop styles paint boxes and buttons in
    // colours of their own.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setWindowIcon(zolvani::windowIcon());

    zolvani::Form1 form1;
    form1.show();
    return QApplication::exec();
}
