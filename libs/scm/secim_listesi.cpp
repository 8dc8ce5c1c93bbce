// Picker rules over the grid model: search and ticks live in the model (keyed by source row),
// so a run over a large result only scans prepared texts as the user types.
#include "secim_listesi.h"

#include "db/connection.h"
#include "db/row_reader.h"
#include "db/sql_script.h"

#include <algorithm>
#include <utility>

namespace scm {

// Date fields become timestamps as they are read, so that the grid shows "19.12.2026" and sorts
// by date on both engines, not the stored text "2026-12-19 00:00:00".
void SecimListesi::tarihleriCevir(QVector<db::Dataset::Row>& satirlar) const
{
    for (db::Dataset::Row& r : satirlar)
        for (const int c : tarihSutunlari_)
            if (c < r.size() && db::Dataset::isStoredDateText(r.at(c)))
                r[c] = db::Dataset::toDateTime(r.at(c));
}

int SecimListesi::ilkParca = 500;
int SecimListesi::parcaBoyu = 2000;

SecimListesi::SecimListesi(SecimTanimi tanim) : tanim_(std::move(tanim)) {}
SecimListesi::~SecimListesi() = default;

// A SQLite statement without an index on its sort column sorts every row before its first one
// arrives; the same statement bounded to the first rows keeps only those while it reads. The
// first rows come from it when it names the same fields (one plain SELECT, read outside a
// transaction, where a failing statement harms nothing); the whole statement follows.
bool SecimListesi::sinirliIlkSayfa(db::Connection& baglanti, const QString& sql, QVector<db::Dataset::Row>& satirlar)
{
    if (baglanti.engine() != db::Engine::Sqlite || baglanti.inTransaction() ||
        !sql.trimmed().startsWith(QLatin1String("SELECT"), Qt::CaseInsensitive) || db::splitSqlScript(sql).size() != 1)
        return false;
    const auto sinirli =
        baglanti.openRows(QStringLiteral("SELECT * FROM (\n%1\n) AS ilk_sayfa LIMIT %2").arg(sql).arg(ilkParca));
    QString hata;
    if (sinirli && sinirli->fields() == okuyucu_->fields() && sinirli->read(ilkParca, &satirlar, &hata))
        return true;
    satirlar.clear();
    return false;
}

bool SecimListesi::ac(db::Connection& baglanti, QString* hata, const QVariantList& baglananlar)
{
    const QString sql = tanim_.sql.join(QLatin1Char('\n'));
    const db::CommandTimeoutScope zamanAsimi(baglanti, kZamanAsimi);
    if (baglananlar.isEmpty()) {
        okuyucu_ = baglanti.openRows(sql);
    } else {
        db::Dataset hepsi;
        okuyucu_ = baglanti.query(sql, hepsi, baglananlar) ? std::make_unique<db::DatasetRowReader>(std::move(hepsi)) : nullptr;
    }
    ilkSayfa_ = 0;
    if (!okuyucu_) {
        if (hata)
            *hata = baglanti.lastError();
        return false;
    }
    db::Dataset veri(okuyucu_->fields());
    QVector<db::Dataset::Row> satirlar;
    QString okumaHatasi;
    if (baglananlar.isEmpty() && sinirliIlkSayfa(baglanti, sql, satirlar)) {
        if (satirlar.size() < ilkParca)
            okuyucu_.reset(); // the bounded statement held every row
        else
            ilkSayfa_ = int(satirlar.size());
    } else if (!okuyucu_->read(ilkParca, &satirlar, &okumaHatasi)) {
        if (hata)
            *hata = okumaHatasi;
        okuyucu_.reset();
        return false;
    }
    tarihSutunlari_ = db::Dataset::storedDateTextColumns(satirlar, veri.fieldCount());
    tarihleriCevir(satirlar);
    veri.setRows(std::move(satirlar));
    if (okuyucu_ && okuyucu_->atEnd())
        okuyucu_.reset();
    veri_ = std::move(veri);
    kur();
    return true;
}

// The whole statement's first rows against the bounded page shown. Rows of equal sort order may
// come in another order (or the table changed meanwhile): then the whole statement's rows are
// taken, keeping the search, the sort and each tick with its row's value.
bool SecimListesi::ilkSayfayiDogrula(QString* hata)
{
    const int adet = std::exchange(ilkSayfa_, 0);
    QVector<db::Dataset::Row> satirlar;
    QString okumaHatasi;
    if (!okuyucu_->read(adet, &satirlar, &okumaHatasi)) {
        okuyucu_.reset();
        if (hata)
            *hata = okumaHatasi;
        return false;
    }
    if (okuyucu_->atEnd())
        okuyucu_.reset();
    tarihleriCevir(satirlar);
    if (satirlar == veri_.allRows())
        return true;
    QStringList tikliler;
    for (const int r : model_.tickedSourceRows())
        tikliler << sonucDegeri(r);
    const int siraSutunu = model_.sortDefColumn();
    const Qt::SortOrder sira = model_.sortOrder();
    veri_.setRows(std::move(satirlar));
    kur();
    aramaUygula(arama_);
    if (siraSutunu >= 0)
        model_.sortByDefColumn(siraSutunu, sira);
    if (!tikliler.isEmpty())
        tikle(tikliler.join(QLatin1Char('|')));
    return true;
}

void SecimListesi::veriAta(db::Dataset veri)
{
    okuyucu_.reset();
    tarihSutunlari_.clear();
    veri_ = std::move(veri);
    kur();
}

bool SecimListesi::devamOku(int adet, QString* hata)
{
    if (okuyucu_ && ilkSayfa_ > 0 && !ilkSayfayiDogrula(hata))
        return false;
    if (!okuyucu_)
        return true;
    QVector<db::Dataset::Row> satirlar;
    QString okumaHatasi;
    const bool ok = okuyucu_->read(adet, &satirlar, &okumaHatasi);
    if (!ok || okuyucu_->atEnd())
        okuyucu_.reset();
    const int bas = int(veri_.allRows().size());
    if (!satirlar.isEmpty()) {
        tarihleriCevir(satirlar);
        veri_.appendRows(std::move(satirlar));
        model_.rowsAppended();
        tikleGelenler(bas);
        if (ilkBekleniyor_ && ilkBulunan_ < 0) {
            ilkBulunan_ = satirBul(bekleyenIlkAlan_, bekleyenIlkDeger_, bas);
            ilkBekleniyor_ = ilkBulunan_ < 0;
        }
    }
    if (!ok && hata)
        *hata = okumaHatasi;
    return ok;
}

bool SecimListesi::hepsiniOku(QString* hata)
{
    while (okuyucu_)
        if (!devamOku(parcaBoyu, hata))
            return false;
    return true;
}

void SecimListesi::tikleGelenler(int bas)
{
    for (qsizetype i = 0; i < bekleyenTikler_.size();) {
        const int r = satirBul(tanim_.sonuc, bekleyenTikler_.at(i), bas);
        if (r >= 0) {
            model_.setTicked(r, true);
            bekleyenTikler_.removeAt(i);
        } else {
            ++i;
        }
    }
    if (!okuyucu_)
        bekleyenTikler_.clear();
}

// The first row whose field has the value, reading on until it arrives or every row is read.
int SecimListesi::okuyarakBul(const QString& alan, const QString& deger)
{
    int bas = 0;
    for (;;) {
        const int r = satirBul(alan, deger, bas);
        if (r >= 0 || !okuyucu_)
            return r;
        bas = int(veri_.allRows().size());
        if (!devamOku(parcaBoyu))
            return satirBul(alan, deger, bas);
    }
}

void SecimListesi::kur()
{
    model_.setColumns(gridKolonlari(tanim_));
    model_.setTickColumn(tanim_.cokluSecim);
    model_.setColourRules(tanim_.renkler);
    model_.setDataset(&veri_);
}

int SecimListesi::satirBul(const QString& alan, const QString& deger, int bas) const
{
    const int sutun = veri_.fieldIndex(alan);
    if (sutun < 0)
        return -1;
    const auto& satirlar = veri_.allRows();
    for (int r = std::max(bas, 0); r < satirlar.size(); ++r)
        if (db::Dataset::toText(satirlar[r].value(sutun)) == deger)
            return r;
    return -1;
}

void SecimListesi::tikle(const QString& degerler)
{
    for (const QString& oge : degerler.split(QLatin1Char('|'))) {
        if (oge.isEmpty())
            break;
        const int r = satirBul(tanim_.sonuc, oge);
        if (r >= 0)
            model_.setTicked(r, true);
        else if (okuyucu_)
            bekleyenTikler_ << oge;
    }
}

void SecimListesi::aramaUygula(const QString& metin)
{
    // The box holds capitals; the rows are compared in Turkish upper case too, so a name stored
    // in mixed case ("Çay 1 kg") is found by what the clerk types ("çay").
    arama_ = metin;
    model_.setSearch(tanim_.serbestSecim ? QString() : metin, tanim_.aramaKolonlari(),
                     grid::GridModel::Match::TurkishIgnoreCase);
}

int SecimListesi::tekSatir()
{
    while (okuyucu_ && model_.rowCount() < 2)
        if (!devamOku(parcaBoyu))
            break;
    return model_.rowCount() == 1 ? model_.sourceRow(0) : -1;
}

int SecimListesi::ilkSatir(const QString& ilkAnahtar, const QString& ilkMetin)
{
    int r = -1;
    ilkBekleniyor_ = false;
    ilkBulunan_ = -1;
    if (!ilkAnahtar.isEmpty()) {
        r = okuyarakBul(tanim_.sonuc, ilkAnahtar);
    } else if (!tanim_.aramaAlan.isEmpty() && !ilkMetin.isEmpty()) {
        r = okuyarakBul(tanim_.aramaAlan, ilkMetin);
    } else if (!tanim_.aramaAlan.isEmpty()) {
        r = satirBul(tanim_.aramaAlan, ilkMetin);
        ilkBekleniyor_ = r < 0 && okuyucu_;
        bekleyenIlkAlan_ = tanim_.aramaAlan;
        bekleyenIlkDeger_ = ilkMetin;
    }
    if (r >= 0 && model_.viewRow(r) >= 0)
        return r;
    return model_.rowCount() > 0 ? model_.sourceRow(0) : -1;
}

int SecimListesi::ilkGosterilenSatir()
{
    while (okuyucu_ && model_.rowCount() == 0)
        if (!devamOku(parcaBoyu))
            break;
    return model_.rowCount() > 0 ? model_.sourceRow(0) : -1;
}

int SecimListesi::gelenIlkSatir()
{
    const int r = ilkBulunan_;
    ilkBulunan_ = -1;
    return r >= 0 && model_.viewRow(r) >= 0 ? r : -1;
}

int SecimListesi::pencereGenisligi() const
{
    int genislik = tanim_.cokluSecim ? 18 + 1 : 0;
    for (const SecimKolonu& k : tanim_.kolonlar)
        genislik += k.genislik + 1;
    return genislik + 41;
}

QString SecimListesi::sonucDegeri(int satir) const
{
    return scm::sonucDegeri(tanim_, model_, satir);
}

QString SecimListesi::sonucMetni(int satir) const
{
    return scm::sonucMetni(tanim_, model_, satir);
}

SecimListesi::Sonuc SecimListesi::kabulEt(int seciliSatir, const QString& aramaMetni)
{
    if (tanim_.cokluSecim || tanim_.serbestSecim)
        hepsiniOku(); // every tick, or the row the typed text names, may be among the rows to come
    if (tanim_.cokluSecim) {
        Sonuc s;
        s.kabul = true;
        model_.clearSearch(); // ticks hidden by a search count as well
        for (int r : model_.tickedSourceRows()) {
            s.deger += sonucDegeri(r) + QLatin1Char('|');
            if (!tanim_.sonucStr.isEmpty())
                s.metin += sonucMetni(r) + QLatin1Char('|');
        }
        return s;
    }
    Sonuc bos;
    bos.deger = tanim_.bosSecimDegeri;
    bos.metin = tanim_.bosSecimDegeriStr;
    return tekSecimKabulu(tanim_, model_, seciliSatir, aramaMetni, bos,
                          [this](const QString& deger) { return satirBul(tanim_.sonuc, deger); });
}

SecimListesi::Sonuc SecimListesi::iptalEt() const
{
    Sonuc s;
    s.metin = tanim_.bosDonusDegeri;
    return s;
}

} // namespace scm
