// Picker rules over the grid model: search and ticks live in the model (keyed by source row),
// so a run over a large result only scans prepared texts as the user types.
#include "secim_listesi.h"

#include "db/connection.h"

namespace scm {

SecimListesi::SecimListesi(SecimTanimi tanim) : tanim_(std::move(tanim)) {}

bool SecimListesi::ac(db::Connection& baglanti, QString* hata)
{
    db::Dataset veri;
    if (!baglanti.query(tanim_.sql.join(QLatin1Char('\n')), veri)) {
        if (hata)
            *hata = baglanti.lastError();
        return false;
    }
    veriAta(std::move(veri));
    return true;
}

void SecimListesi::veriAta(db::Dataset veri)
{
    veri_ = std::move(veri);
    kur();
}

void SecimListesi::kur()
{
    QList<grid::ColumnDef> kolonlar;
    for (const SecimKolonu& k : tanim_.kolonlar) {
        grid::ColumnDef c;
        c.field = k.alan;
        c.caption = k.baslik;
        c.width = k.genislik;
        c.bold = k.kalin;
        c.background = k.renk;
        c.decimals = k.ondalik;
        c.thousands = k.ondalik >= 0;
        kolonlar << c;
    }
    model_.setColumns(kolonlar);
    model_.setTickColumn(tanim_.cokluSecim);
    model_.setColourRules(tanim_.renkler);
    model_.setDataset(&veri_);
}

int SecimListesi::satirBul(const QString& alan, const QString& deger) const
{
    const int sutun = veri_.fieldIndex(alan);
    if (sutun < 0)
        return -1;
    const auto& satirlar = veri_.allRows();
    for (int r = 0; r < satirlar.size(); ++r)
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
    }
}

void SecimListesi::aramaUygula(const QString& metin)
{
    model_.setSearch(tanim_.serbestSecim ? QString() : metin, tanim_.aramaKolonlari());
}

int SecimListesi::tekSatir() const
{
    return model_.rowCount() == 1 ? model_.sourceRow(0) : -1;
}

int SecimListesi::ilkSatir(const QString& ilkAnahtar, const QString& ilkMetin) const
{
    int r = -1;
    if (!ilkAnahtar.isEmpty())
        r = satirBul(tanim_.sonuc, ilkAnahtar);
    else if (!tanim_.aramaAlan.isEmpty())
        r = satirBul(tanim_.aramaAlan, ilkMetin);
    if (r >= 0 && model_.viewRow(r) >= 0)
        return r;
    return model_.rowCount() > 0 ? model_.sourceRow(0) : -1;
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
    return tanim_.sonuc.isEmpty() ? QString() : model_.text(satir, tanim_.sonuc);
}

QString SecimListesi::sonucMetni(int satir) const
{
    return tanim_.sonucStr.isEmpty() ? QString() : model_.text(satir, tanim_.sonucStr);
}

SecimListesi::Sonuc SecimListesi::kabulEt(int seciliSatir, const QString& aramaMetni)
{
    Sonuc s;
    s.kabul = true;
    if (tanim_.cokluSecim) {
        model_.clearSearch(); // ticks hidden by a search count as well
        for (int r : model_.tickedSourceRows()) {
            s.deger += sonucDegeri(r) + QLatin1Char('|');
            if (!tanim_.sonucStr.isEmpty())
                s.metin += sonucMetni(r) + QLatin1Char('|');
        }
        return s;
    }
    if (tanim_.serbestSecim) {
        if (aramaMetni.isEmpty()) {
            s.deger = tanim_.bosSecimDegeri;
            s.metin = tanim_.bosSecimDegeriStr;
            return s;
        }
        // The typed text is the value; its readable text comes from the row it names, if any.
        s.deger = aramaMetni;
        const int r = tanim_.sonuc.isEmpty() ? -1 : satirBul(tanim_.sonuc, aramaMetni);
        s.metin = r >= 0 && !tanim_.sonucStr.isEmpty() ? sonucMetni(r) : aramaMetni;
        return s;
    }
    if (tanim_.sonuc.isEmpty())
        return s; // an information list: accepted with an empty value
    if (seciliSatir < 0 || model_.viewRow(seciliSatir) < 0) {
        s.kabul = false;
        s.bosListe = true;
        return s;
    }
    s.deger = sonucDegeri(seciliSatir);
    s.metin = sonucMetni(seciliSatir);
    return s;
}

SecimListesi::Sonuc SecimListesi::iptalEt() const
{
    Sonuc s;
    s.metin = tanim_.bosDonusDegeri;
    return s;
}

} // namespace scm
