// The reader of plain report definitions: the line stream (dropped lines, block definitions,
// repeat groups and block calls), then the keys and the sections into a RaporTanimi. Every loop
// ends: unknown lines are skipped and noted, the end of the lines ends reading.
#pragma once

#include "rapor_tanimi.h"

#include <QHash>
#include <functional>
#include <QStringList>

namespace rpr {

class TanimOkuyucu {
public:
    static constexpr int kEnCokAcilim = 64; // rounds of block expansion

    // The two first lines of a plain report; "<VELTTicari Tablo Tanımı>" is a super report.
    static bool duzRaporBasligi(const QString& satir);
    static bool superRaporBasligi(const QString& satir);

    // Repeat groups from the host's list: "@TEKRARLAMA=name", the lines, "//".
    void tekrarGruplariniOku(const QStringList& liste);

    // File lines (line 1 being the heading): drops blank and comment lines up to and including
    // "Bitir Rapor", keeps block definitions aside, inserts repeat groups, expands blocks.
    // Memory lines: from the first line on, no blocks and no macros.
    bool dosyaSatirlariniAl(const QStringList& satirlar, QString* hata);
    bool bellekSatirlariniAl(const QStringList& satirlar, QString* hata);
    // Super report mode: no repeat groups, design elements (the hook edits the lines) before
    // block expansion, the super report's own sections and column lines.
    using TasarimSecimi = std::function<void(QStringList& satirlar)>;
    void superKipi(TasarimSecimi tasarim) { super_ = true; tasarim_ = std::move(tasarim); }
    // Keys and sections of the line stream.
    bool oku(RaporTanimi* tanim, QString* hata);

    const QStringList& satirlar() const { return satirlar_; }
    const QStringList& atlananlar() const { return atlananlar_; } // unknown lines skipped

private:
    struct Blok {
        QStringList parametreler;
        QStringList govde;
    };
    void satirAl(const QStringList& kaynak, int bas, bool bloklu);
    void tekrarlariAc();
    void bloklariAc();
    QStringList blokCagir(const QString& satir) const;

    void basliklariOku(RaporTanimi& t);
    bool bolumOku(RaporTanimi& t);
    bool sonda() const { return i_ >= satirlar_.size(); }
    const QString& su() const { return satirlar_[i_]; }
    QStringList bitireKadar(const QString& bitis, bool tamSatir = false);
    void alanTanimOku(RaporTanimi& t);
    void altAlanTanimOku(RaporTanimi& t);
    void sorguOku(SorguSatirlari& s);
    void parametrelerOku(RaporTanimi& t);
    void aciklamalarOku(RaporTanimi& t);
    void ciktiOku(RaporTanimi& t);
    void altToplamlarOku(RaporTanimi& t);
    void seceneklerOku(RaporTanimi& t);
    void secenekOku(Secenek& s);
    bool superBolumOku(RaporTanimi& t);

    QStringList satirlar_;
    QHash<QString, Blok> bloklar_;
    QHash<QString, QStringList> tekrarlar_;
    QStringList atlananlar_;
    int i_ = 0;
    bool super_ = false;
    TasarimSecimi tasarim_;
};

// The lines of a definition file read as Windows-1254 ("\r\n" or "\n"); a relative name is
// relative to the program's folder and backslashes become "/". False with *hata when unreadable.
bool dosyaSatirlari(const QString& dosya, QStringList* satirlar, QString* hata);

// One ALANTANIM line applied to a column slot (the [SQL] caption kept as one token).
void alanTanimUygula(const QString& satir, KolonTanimi& kolon);

} // namespace rpr
