// Fields of the firm text as the service sends them: id, number, server, database, user,
// password, active, code, name, year, and three more.
#include "firm_replies.h"

#include "frame/eklenti_tanimi.h"
#include "frame/firmafrm.h"
#include "grid/grid_view.h"
#include "testsupport/screenshot_dir.h"
#include "ui/dialog_seam.h"

#include <QScrollBar>
#include <QTest>
#include <QWidget>

namespace srvtest {
namespace {
// These three are shared between the callback and the functions below: answer() is a plain
// function pointer without context, so the firms it serves and the commands it records live at
// file scope.
QList<TestFirm> firms_;
QStringList commands_;
// Owns the bytes of the last answer: answer() returns a pointer into it, which the next command
// makes stale.
QByteArray reply_;

const char* answer(const char* command)
{
    const QString c = QString::fromUtf8(command);
    commands_ << c;
    QString text = QStringLiteral("X");
    if (c == QStringLiteral("FIRMALISTESIVER")) {
        text.clear();
        // IDs are list positions from 1, so firms Alfa and Beta give "1$Alfa|2$Beta|".
        for (int i = 0; i < firms_.size(); ++i)
            text += QStringLiteral("%1$%2|").arg(i + 1).arg(firms_.at(i).name);
    } else if (c.startsWith(QStringLiteral("FIRMAVER|"))) {
        const int id = c.section(u'|', 1, 1).toInt();
        // toInt() gives 0 for a missing or unreadable ID, which this range refuses like an ID past
        // the end.
        if (id >= 1 && id <= firms_.size()) {
            const TestFirm& f = firms_.at(id - 1);
            // The texts go in through one multi-argument arg(), so a "%1" inside a password is not
            // taken for a placeholder. Firm 2 starts "2|20|" and has the code "F20".
            text = QStringLiteral("%1|%2|%3|%4|%5|%6|1|F%2|%7|%8|0||1|")
                       .arg(id).arg(id * 10).arg(f.server, f.database, f.user, f.password, f.name, f.year);
        } else {
            text = QStringLiteral("X1");
        }
    } else if (c.startsWith(QStringLiteral("FIRMAYAZ|"))) {
        // Keeps what the firm texts hold of a card: the database user and password.
        const QStringList f = c.split(u'|');
        // Split with the command word in front, the ID is field 1, user 5 and password 6; the word
        // and 13 fields make the 14 asked for below. The ID "-1" is out of range, so no firm is
        // added.
        const int id = f.value(1).toInt();
        text = QStringLiteral("-1");
        if (id >= 1 && id <= firms_.size() && f.size() >= 14) {
            firms_[id - 1].user = f.at(5);
            firms_[id - 1].password = f.at(6);
            text = QString::number(id);
        }
    }
    reply_ = text.toUtf8();
    return reply_.constData();
}
} // namespace

void serveFirms(const QList<TestFirm>& firms)
{
    // Starts a fresh recording and installs the callback, so call it before the code under test
    // asks for firms.
    firms_ = firms;
    commands_.clear();
    srvframe::ayarKomutFunc(&answer);
}

TestFirm firmOn(const QString& connectionText, const QString& database, const QString& name)
{
    const db::ConnectionText t = db::ConnectionText::parse(connectionText);
    return TestFirm{t.server(), database, t.user(), t.password(), name, QStringLiteral("2026")};
}

QStringList receivedCommands() { return commands_; }

QList<TestFirm> servedFirms() { return firms_; }

void resetSeam()
{
    ui::DialogSeam::instance().clear();
    ui::DialogSeam::instance().setScripted(true);
}

QStringList shown(const QString& kind)
{
    QStringList texts;
    for (const ui::ShownDialog& d : ui::DialogSeam::instance().shown())
        if (d.kind == kind)
            texts << d.text;
    return texts;
}

void screenshot(QWidget* window, const QString& name)
{
    const QString folder = testsupport::screenshotDir(QStringLiteral("srvext_screenshots"));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->grab().toImage().save(folder + u'/' + name + QStringLiteral(".png")));
}

QStringList gorunmeyenler(srvframe::Tfirmafrm& w)
{
    // Shown first, because the cell rectangles and the scroll range are read from the laid-out
    // window.
    w.show();
    if (!QTest::qWaitForWindowExposed(&w))
        return {QStringLiteral("<gösterilmedi>")};
    QStringList out;
    if (w.DBGrid1->horizontalScrollBar()->maximum() > 0)
        out << QStringLiteral("<kaydırma>");
    const QAbstractItemModel* m = w.DBGrid1->model();
    for (int r = 0; r < m->rowCount(); ++r)
        for (int c = 0; c < m->columnCount(); ++c)
            if (!w.DBGrid1->isColumnHidden(c))
                if (const QString cut = w.kesikMetin(w.DBGrid1->visualRect(m->index(r, c)).center()); !cut.isEmpty())
                    out << cut;
    return out;
}

} // namespace srvtest
