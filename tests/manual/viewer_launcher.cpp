// Shows the source viewer the way the converter's show-source button does, for
// looking at it on a real display. With the argument "find" the find dialog is
// opened too and has found the first "begin".
#include "app/startup.h"
#include "platform/application.h"
#include "platform/finddialog.h"
#include "viewer/form2.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    CreateBitrava(application);
    const bool find = argc > 1 && QByteArray(argv[1]) == "find";

    Form2->show();
    Form2->showNormal();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    Form2->setGeometry((screen.width() - 700) / 2, (screen.height() - 500) / 2, 700, 500);

    if (find) {
        QTimer::singleShot(500, Form2, [] {
            Form2->findChild<QPushButton *>(QStringLiteral("Button3"))->click();
            auto *dialog = Form2->findChild<TFindDialog *>(QStringLiteral("FindDialog1"));
            dialog->setFindText(QStringLiteral("begin"));
            emit dialog->findNext();
        });
    }
    return application.exec();
}
