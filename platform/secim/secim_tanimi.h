// The picker definition: the lines that drive the grid pickers (caption, SQL, columns, search mask,
// result fields, modes, colouring rules), read once into a SecimTanimi before the window opens.
// One reader for VELT_SCM's picker and the client's own older one, which reads a subset of keys.
#pragma once

#include "grid/column_def.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace scm {

// A definition that cannot be read; the picker shows it as "TEST:" followed by the text.
class SecimHatasi : public std::runtime_error {
public:
    explicit SecimHatasi(const QString& metin) : std::runtime_error(metin.toStdString()), metin_(metin) {}
    QString metin() const { return metin_; }
private:
    QString metin_;
};

struct SecimKolonu {
    QString alan;
    int genislik = 0;
    QString baslik;
    bool kalin = false;
    QColor renk;       // background (white unless the colour table names another)
    int ondalik = -1;  // "$0".."$3": decimals with thousands separators; -1 the field's own text
};

struct SecimTanimi {
    QString baslik = QStringLiteral("Seçim");
    QString metinAciklama = QStringLiteral("Özel Kod3");
    int formEni = 0;
    int gridFont = 8;              // the client's reader starts at 7
    QString arama;
    QString aramaAlan;
    QString sonuc;
    QString sonucStr;
    bool cokluSecim = false;
    QString cokluSecimDef;  // empty: the caller's initial text
    bool secimKutusu = true;
    bool serbestSecim = false;
    QString bosDonusDegeri;
    QString bosSecimDegeri = QStringLiteral("[BOS]");
    QString bosSecimDegeriStr = QStringLiteral("[BOŞ]");
    QStringList sql;
    QList<SecimKolonu> kolonlar;
    QList<grid::CellColourRule> renkler; // columns counted over `kolonlar` from 0

    QList<int> aramaKolonlari() const; // the columns the "ARAMA" mask marks
};

inline constexpr int kEnFazlaKolon = 20; // the list's columns; one goes to the ticks in multiple choice

// Who reads: VELT_SCM's picker reads every key; the client's picker has no multiple choice and
// ignores "COKLUSECIM", "COKLUSECIMDEF", "BOSSECIMDEGERI" and "BOSSECIMDEGERISTR" like unknown keys.
enum class SecimOkuyucu { Kutuphane, Istemci };

// The working copy: comments and blank lines dropped, nested-line prefixes (up to ">>>") removed.
QStringList calismaKopyasi(const QStringList& satirlar);
// Reads a definition up to "Bitir SECIM"; throws SecimHatasi when it cannot be read.
SecimTanimi secimTanimiOku(const QStringList& satirlar, SecimOkuyucu okuyucu = SecimOkuyucu::Kutuphane);

// The grid's column definitions of the defined columns: field, title, width, weight, colour and
// the "$n" format (n decimals with thousands separators).
QList<grid::ColumnDef> gridKolonlari(const SecimTanimi& tanim);

// Column colours by name (white for any unknown name) and rule colours (invalid when unknown).
QColor kolonRengi(const QString& ad);
QColor kuralRengi(const QString& ad);

} // namespace scm
