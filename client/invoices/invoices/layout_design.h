// The layout designer's side of the print layouts `faturatanim`: the element catalogue, the
// values the designer edits, and their load and save over one working layout dataset (the SQL
// table, the local table or a chosen layout file), read through core::LayoutTable. A save is
// one transaction; a missing column outside the optional groups is an error and writes nothing.
#pragma once

#include <QString>
#include <QVector>

#include <array>

namespace core { class Query; class Tdata; }
namespace db { class Connection; }

namespace invoices {

// Element kinds of a layout.
enum class OgeTuru { Baslik, Toplam, KalemKolonu, AltToplamKolonu, Isaretci };

// One element of the catalogue: its number, the designer's caption, kind, the columns the table
// holds for it and the ones the designer edits (letters of "ASXY"; W only for 1, 2, 5, 73, 74).
struct DuzenOgesi {
    int no;
    const char* baslik;
    OgeTuru tur;
    const char* kolonlar;
    const char* duzenlenen;
    bool kolonVar(char harf) const;
    bool duzenlenir(char harf) const;
};

inline constexpr int kOgeSayisi = 82;
inline constexpr int kDuzenSayisi = 5;
inline constexpr int kNitelikSayisi = 7;
// The five elements with a wrap width W<n>.
inline constexpr std::array<int, 5> kGenislikOgeleri{1, 2, 5, 73, 74};

const DuzenOgesi& duzenOgesi(int no); // 1..82
int metinGenisligi(int no);           // the width of S<no>
// The seven product attributes M1..M7 and their unit captions, in storage order.
QString nitelikAdi(int i);
QString nitelikBirimAdi(int i);
// "Yazdırırken Cari İskonto 1'i Fiyata Yansıt" .. and their columns CI1FIYATAYANSIT ..
QString fiyataYansitAdi(int i);
QString fiyataYansitKolonu(int i);
// The six document groups of the group dialog: label and column of the first record.
inline constexpr int kGrupSayisi = 6;
QString grupAdi(int i);
QString grupKolonu(int i);

struct OgeDegeri {
    bool a = false;
    QString s;
    int x = 0, y = 0;
    bool operator==(const OgeDegeri&) const = default;
};

// Everything the designer shows of one layout.
struct DuzenDegerleri {
    std::array<OgeDegeri, kOgeSayisi + 1> oge{}; // by element number; [0] unused
    std::array<int, 5> genislik{};               // W1, W2, W5, W73, W74
    std::array<bool, 5> fiyataYansit{};
    std::array<QVector<int>, kNitelikSayisi> nitelik; // twelve values each, see LayoutTable
    int punto = 1;                               // FONTSIZE: index of 7..12
    double sayfaBoyu = 0, satirBoyu = 0, sayfaEni = 0, kalemSayisi = 0;
    int textFont = 0;
    bool dosMod = false, turkceKarakter = false;
    bool irsaliyeGoster = false, irsaliyeTarihleri = false;
    QString irsaliyeBaslik;
    int irsaliyeX = 0, irsaliyeY = 0, irsaliyeW = 0, irsaliyeH = 0;
    QString aciklama;
    bool varsayilan = false;
    DuzenDegerleri();
    bool operator==(const DuzenDegerleri&) const = default;
};

class LayoutDesign {
public:
    // `kayitlar`: the working dataset, its writes going to its own connection; `yerel` marks a
    // live local file, re-read before every load and save.
    LayoutDesign(core::Query& kayitlar, bool yerel);
    // The layout dataset open now: the local table when it is open, else the SQL table.
    static LayoutDesign acikTablo(core::Tdata& data);

    core::Query& kayitlar() const { return *kayitlar_; }
    bool yerel() const { return yerel_; }

    // An empty SQL table gets its five records "Rapor Düzeni 1" .. 5, the first the default.
    bool bosTabloyuDoldur(QString* hata);
    // Layout `index` into `d`. The optional groups stop quietly at a missing column (the values
    // not reached stay as they were); any other missing column fails, keeping what was read.
    // No record of that INDEX loads the defaults.
    bool yukle(int index, DuzenDegerleri& d, QString* hata);
    // Saves `d` into layout `index` (the record appended when missing): with `varsayilan` ticked
    // the first five records lose their mark first. Everything in one transaction.
    bool kaydet(int index, const DuzenDegerleri& d, QString* hata);

    // The group defaults of the first record as 0-based layout positions (empty columns 0), and
    // their save.
    bool gruplariOku(std::array<int, kGrupSayisi>& gruplar, QString* hata);
    bool gruplariYaz(const std::array<int, kGrupSayisi>& gruplar, QString* hata);

private:
    bool yenile(QString* hata);
    bool indexVar(QString* hata) const;
    core::Query* kayitlar_;
    bool yerel_;
};

} // namespace invoices
