// Quick date buttons "Yılbaşı", "AyBaşı", "AySonu", "YılSonu" on the computer's date.
// The buttons take no focus, so the edit keeps it while they are used.
#include "tarih_butonlari.h"

#include "tarihedit.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace scm {

QHBoxLayout* tarihButonlari(TarihEdit* edit, QWidget* ust)
{
    auto* lay = new QHBoxLayout;
    auto ekle = [&](const QString& yazi, auto tarihi) {
        auto* b = new QPushButton(yazi, ust);
        b->setFocusPolicy(Qt::NoFocus);
        QObject::connect(b, &QPushButton::clicked, edit, [edit, tarihi] { edit->setTarih(tarihi(QDate::currentDate())); });
        lay->addWidget(b);
    };
    ekle(QStringLiteral("Yılbaşı"), [](QDate b) { return QDate(b.year(), 1, 1); });
    ekle(QStringLiteral("AyBaşı"), [](QDate b) { return QDate(b.year(), b.month(), 1); });
    ekle(QStringLiteral("AySonu"), [](QDate b) { return QDate(b.year(), b.month(), b.daysInMonth()); });
    ekle(QStringLiteral("YılSonu"), [](QDate b) { return QDate(b.year(), 12, 31); });
    return lay;
}

} // namespace scm
