// The grid picker's call settings and results, kept library-wide between calls: what the set-up
// exports store for the next run and what the getters read back after it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantList>

namespace scm {

struct SecimAyarlari {
    bool otomatikSecim = false; // take a single remaining row without showing the window
    QString ilkMetin;           // first content of the search box, default ticks, ARAMAALAN value
    QString ilkAnahtar;         // the row whose SONUC equals it opens current
    QString sonucDeger;
    QString sonucMetin;
    bool islemSonu = false;     // the last run ended with a choice
    QVariantList baglananlar;   // bound to the next run's '?' marks in order; the run takes them

    QByteArray sonucDonus, sonucMetinDonus; // returned texts, one holder per getter
};

SecimAyarlari& secimAyarlari();

// The set-up of both exports: presets, initial text and key, auto-pick; the chosen flag false
// and no bound values.
void ayar_sec(const QString& onDeger, const QString& onMetin, const QString& ilkMetin,
              const QString& ilkAnahtar, bool otomatik);

} // namespace scm
