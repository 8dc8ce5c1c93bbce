// Rules of the client's picker; the search and the column value filter both live in the grid
// model (search text and row filter), so they act together on every change of either.
#include "secim_kurallari.h"

#include "query.h"

namespace core {

SecimKurallari::SecimKurallari(const QStringList& tanim)
    : tanim_(scm::secimTanimiOku(tanim, scm::SecimOkuyucu::Istemci))
{
    model_.setColumns(scm::gridKolonlari(tanim_));
    model_.setColourRules(tanim_.renkler);
    model_.setDataset(&bos_);
}

SecimKurallari::~SecimKurallari() = default;

void SecimKurallari::ac(db::Connection& baglanti, const QVariantList& baglananlar)
{
    auto sorgu = std::make_unique<Query>(baglanti);
    sorgu->SQL = tanim_.sql;
    sorgu->params = baglananlar;
    sorgu->open();
    // Date columns as dates on both engines (SQLite hands back their stored text).
    sorgu->convertStoredDateTextColumns();
    sorgu_ = std::move(sorgu);
    model_.setDataset(sorgu_.get());
}

void SecimKurallari::suz(const QString& aramaMetni)
{
    model_.setRowFilter(sutunSuzgeci_.filtreKolonu > 0 ? sutunSuzgeci_.kayitSuzgeci(model_) : nullptr);
    model_.setSearch(tanim_.serbestSecim ? QString() : aramaMetni, tanim_.aramaKolonlari(),
                     grid::GridModel::Match::TurkishIgnoreCase);
}

int SecimKurallari::tekSatir() const
{
    return model_.rowCount() == 1 ? model_.sourceRow(0) : -1;
}

int SecimKurallari::satirBul(const QString& alan, const QString& deger) const
{
    for (int r = 0; r < model_.sourceRowCount(); ++r)
        if (model_.text(r, alan) == deger)
            return r;
    return -1;
}

int SecimKurallari::ilkSatir(const QString& ilkMetin) const
{
    const int r = tanim_.aramaAlan.isEmpty() ? -1 : satirBul(tanim_.aramaAlan, ilkMetin);
    return r >= 0 && model_.viewRow(r) >= 0 ? r : model_.sourceRow(0);
}

int SecimKurallari::pencereGenisligi() const
{
    int genislik = 0;
    for (const scm::SecimKolonu& k : tanim_.kolonlar)
        genislik += k.genislik + 1;
    return genislik + 33;
}

QString SecimKurallari::sonucDegeri(int satir) const
{
    return scm::sonucDegeri(tanim_, model_, satir);
}

QString SecimKurallari::sonucMetni(int satir) const
{
    return scm::sonucMetni(tanim_, model_, satir);
}

SecimKurallari::Sonuc SecimKurallari::kabulEt(int seciliSatir, const QString& aramaMetni) const
{
    Sonuc bos;
    bos.metin = tanim_.bosDonusDegeri;
    return scm::tekSecimKabulu(tanim_, model_, seciliSatir, aramaMetni, bos,
                               [this](const QString& deger) { return satirBul(tanim_.sonuc, deger); });
}

} // namespace core
