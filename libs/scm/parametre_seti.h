// The typed-parameter set: one library-wide list of typed parameter rows with group names and
// templates that a program fills, shows in the typed-parameter dialog and reads back as stored
// values, display texts, SQL literals, conditions or all values in one text.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace scm {

struct ParametreSatiri {
    QString isim;
    QString aciklama;
    QString tip;
    QString deger;
    QString degerStr;
    bool aktif = true;
    QString varsayilan;
    QString varsayilanStr;
    QStringList secenekler; // the library's own copy, never the caller's list
    int grupNo = 0;
    QString yardim;
};

struct ParametreSablonu {
    QString ad; // "grup|ad" files it under a group node
    QStringList isimler, degerler, metinler, aktifler;
};

struct ParametreSeti {
    QString baslik;
    QString ust;
    QList<ParametreSatiri> satirlar;
    QStringList gruplar;
    bool gruplama = false;
    QList<ParametreSablonu> sablonlar;
};

ParametreSeti& parametreSeti();

// Building (the exports' operations).
void parametre2_hazirla(const QString& baslik, const QString& ust, bool gruplama);
void parametre2_paramlist_ekle(const ParametreSatiri& satir);
void parametre2_grupisimlist_ekle(const QString& grup);
void parametre2_sablon_ekle(const ParametreSablonu& sablon);

// A condition or reference: NAME, NAME[n], NAME=v, NAME[n]=v, NAME!v, NAME[n]!v.
struct ParametreReferansi {
    QString isim;
    int indeks = 0;
    QString deger;
    bool olumsuz = false;
};
ParametreReferansi referansOku(const QString& metin);

// Reading. `bugun` resolves dates that are not dates yet (a set read without its dialog).
const ParametreSatiri* parametreBul(const QString& isim);
QString ver_deger(const QString& isim);
QString ver_degerstr(const QString& isim);
QString ver_degersql(const QString& referans, const QDate& bugun = QDate::currentDate());
bool ver_degerbool(const QString& kosul);
QString ver_tumdegerler();

} // namespace scm
