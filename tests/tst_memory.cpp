// SPDX-FileCopyrightText: 2026 Orvane-Software <bitrava@orvane.de>
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"
#include "converter/form1.h"
#include "platform/application/application.h"
#include "viewer/form2.h"

#include <QAbstractButton>
#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

#include <unistd.h>

#include <functional>
#include <vector>

// Presses the rockers 10 000 times and restores the listing 1 000 times, reading the
// process's resident memory after every block of the work. After the first block has
// filled the caches the memory must stay flat: growth that goes on from block to block is
// a leak, whatever the allocator keeps for itself.
class tst_Memory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void rockerPressesLeaveMemoryFlat();
    void restoresLeaveMemoryFlat();

private:
    std::vector<QPoint> m_rockerPoints;
    QTextEdit *m_editor = nullptr;
    QAbstractButton *m_restore = nullptr;
};

namespace {

constexpr double kAllowedGrowthMiB = 1.0;

double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    if (fields.size() < 2)
        return 0;
    return fields.at(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Runs `blocks` blocks of `step` done `perBlock` times. Returns an empty text when the
// memory after the last block is within the allowed growth of the memory after the first,
// and otherwise what went wrong, with the memory after each block.
QString growthAfterFirstBlock(int blocks, int perBlock, const std::function<bool()> &step)
{
    QStringList figures;
    double first = 0;
    double last = 0;
    for (int block = 0; block < blocks; ++block) {
        for (int i = 0; i < perBlock; ++i) {
            if (!step())
                return QStringLiteral("the step failed in block %1").arg(block + 1);
        }
        last = residentMiB();
        if (last <= 0)
            return QStringLiteral("the resident memory could not be read");
        if (block == 0)
            first = last;
        figures << QStringLiteral("%1: %2 MiB").arg((block + 1) * perBlock).arg(last, 0, 'f', 2);
    }
    if (last - first <= kAllowedGrowthMiB)
        return {};
    return QStringLiteral("grew by %1 MiB after the first block (at most %2): %3")
        .arg(last - first, 0, 'f', 2)
        .arg(kAllowedGrowthMiB, 0, 'f', 2)
        .arg(figures.join(QStringLiteral(", ")));
}

void typeCharacter(QWidget *widget, QChar character)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(character));
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

void tst_Memory::initTestCase()
{
    CreateBitrava(*TApplication::instance());
    Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    for (int n = 1; n <= 8; ++n) {
        auto *rocker = Form1->findChild<QWidget *>(QStringLiteral("RockerL%1").arg(n));
        QVERIFY(rocker);
        m_rockerPoints.push_back(rocker->mapTo(Form1, rocker->rect().center()));
    }
    auto *showSource = Form1->findChild<QAbstractButton *>(QStringLiteral("Button1"));
    QVERIFY(showSource);
    showSource->click();
    m_editor = Form2->findChild<QTextEdit *>(QStringLiteral("re"));
    m_restore = Form2->findChild<QAbstractButton *>(QStringLiteral("Button2"));
    QVERIFY(m_editor);
    QVERIFY(m_restore);
}

void tst_Memory::cleanupTestCase()
{
    TApplication::instance()->DestroyForms();
}

void tst_Memory::rockerPressesLeaveMemoryFlat()
{
    QWindow *window = Form1->windowHandle();
    std::size_t press = 0;
    const QString growth = growthAfterFirstBlock(10, 1000, [&] {
        QTest::mouseClick(window, Qt::LeftButton, {}, m_rockerPoints[press++ % 8]);
        return true;
    });
    QVERIFY2(growth.isEmpty(), qPrintable(growth));
}

void tst_Memory::restoresLeaveMemoryFlat()
{
    const QString growth = growthAfterFirstBlock(10, 100, [this] {
        typeCharacter(m_editor, QLatin1Char('x'));
        if (!m_restore->isEnabled())
            return false;
        m_restore->click();
        QCoreApplication::processEvents();
        return !m_restore->isEnabled();
    });
    QVERIFY2(growth.isEmpty(), qPrintable(growth));
}

int main(int argc, char **argv)
{
    TApplication application(argc, argv);
    tst_Memory test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_memory.moc"
