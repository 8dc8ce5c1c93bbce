// The module-rights page an application extension shows for the server manager: its rows and
// templates, the reading of the current rights text, and the run of the parameter dialog that
// answers the new rights text (or "X") followed by "//".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace appframe {

// The choice list of the rights flag rows ("CokluSecim"): positions 1 to 6 of a flag string.
inline constexpr const char* kYetkiBayraklari = "İzleme|Kaydetme|Düzeltme|Silme|Kilitleme|Kilit Açma|";

// One right of the page. `tur` is the dialog's kind word: "EvetHayir", "CokluSecim",
// "TekliSecim" or "Tamsayi"; `secenekler` the choice list text ("a|b|"), empty for none.
struct YetkiSatiri {
    QString anahtar, baslik, tur;
    int grup = 0;
    QString varsayilan, secenekler;
    QString deger; // the current value: the default, then what the rights text gave
};

struct YetkiSablonu {
    QString ad; // group caption, "|", preset caption
    QStringList anahtarlar, degerler, aktifler, gosterilenler;
};

// Everything up to the dialog works without a window. The page keeps no state between runs:
// calistir() starts every value from its default.
class ModulYetkiSayfasi {
public:
    ModulYetkiSayfasi(const QString& baslik, bool gruplu) : baslik_(baslik), gruplu_(gruplu) {}

    void grupEkle(const QString& ad) { gruplar_ << ad; }
    void satirEkle(const QString& anahtar, const QString& baslik, const QString& tur, int grup,
                   const QString& varsayilan, const QString& secenekler = {});
    void sablonEkle(const YetkiSablonu& sablon) { sablonlar_ << sablon; }
    // A template that sets every row of `grup` to `deger`, its shown text as the row shows it.
    void grupSablonuEkle(const QString& ad, int grup, const QString& deger);

    // Every value to its default, then the items of the rights text: fields split at "|" up to
    // the first empty one, key before the first "=", value after; a known key (exact case)
    // takes the value as its kind reads it, a later duplicate winning; other keys are skipped.
    void oku(const QString& haklar);

    // What a row of this kind shows for `deger`.
    static QString gosterilenMetin(const YetkiSatiri& satir, const QString& deger);

    const QList<YetkiSatiri>& satirlar() const { return satirlar_; }
    const QList<YetkiSablonu>& sablonlar() const { return sablonlar_; }
    const QStringList& gruplar() const { return gruplar_; }
    const YetkiSatiri* satir(const QString& anahtar) const;

    // The whole page: window to VELT_SCM and VELT_DBU, the dialog with title, subtitle
    // "Kullanıcı:" + `gorunen`, groups, rows and templates; saved → the dialog's value text,
    // closed → "X"; "//" appended.
    QString calistir(QWidget* pencere, const QString& gorunen, const QString& haklar);

private:
    QString okunanDeger(const YetkiSatiri& satir, const QString& metin) const;

    QString baslik_;
    bool gruplu_;
    QStringList gruplar_;
    QList<YetkiSatiri> satirlar_;
    QList<YetkiSablonu> sablonlar_;
};

} // namespace appframe
