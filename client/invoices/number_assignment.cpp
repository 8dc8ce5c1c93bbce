// Posting one row of the number window: every statement of it in one transaction, so a failed
// row leaves the header, the lines and the movement with their old numbers.
#include "invoices/number_assignment.h"

#include "invoices/document_kinds.h"

#include "field_binding.h"
#include "u_yetki.h"

#include "db/connection.h"

#include <tuple>

namespace invoices {

bool NumberAssignment::ac(const QString& sql, const QVariantList& degerler, QString* hata)
{
    yetkiler_.clear();
    db::Dataset d;
    if (!baglanti_.query(sql, d, degerler)) {
        if (hata)
            *hata = baglanti_.lastError();
        veri_ = db::Dataset();
        return false;
    }
    d.convertToDateTime({QStringLiteral("TARIH")}, true);
    veri_ = std::move(d);
    return true;
}

bool NumberAssignment::duzenlenebilir(int satir)
{
    const QVector<db::Dataset::Row>& rows = veri_.allRows();
    if (satir < 0 || satir >= rows.size())
        return false;
    const int kilit = veri_.fieldIndex(QStringLiteral("KILITLI"));
    if (kilit >= 0 && db::Dataset::toInteger(rows.at(satir).at(kilit)) != 0)
        return false;
    const QString kod =
        faturaKodu(int(db::Dataset::toInteger(rows.at(satir).at(veri_.fieldIndex(QStringLiteral("ISLEMTIPI"))))));
    auto hak = yetkiler_.constFind(kod);
    if (hak == yetkiler_.cend())
        hak = yetkiler_.insert(kod, core::yetki_harduzeltme(kod));
    return *hak;
}

bool NumberAssignment::satirKaydet(int satir, const QString& faturaNo, const QString& irsaliyeNo, QString* hata)
{
    if (!duzenlenebilir(satir)) {
        if (hata)
            *hata = QString::fromUtf8("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
        return false;
    }
    // A number longer than its column is refused on both engines alike (one engine would refuse
    // it with its own words, the other store it past the column's width).
    for (const auto& [kolon, etiket, numara] : {std::tuple{"FATURANO", "Fatura No", &faturaNo},
                                                std::tuple{"IRSALIYENO", "İrsaliye No", &irsaliyeNo}}) {
        const QString uzun = core::metinUzunlukHatasi(QStringLiteral("fatura"), QLatin1String(kolon),
                                                      QString::fromUtf8(etiket), *numara);
        if (!uzun.isEmpty()) {
            if (hata)
                *hata = uzun;
            return false;
        }
    }
    const qint64 id =
        db::Dataset::toInteger(veri_.allRows().at(satir).at(veri_.fieldIndex(QStringLiteral("ID"))));
    db::Connection& c = baglanti_;
    db::Transaction islem(c);
    const bool ok = c.exec(QStringLiteral("UPDATE fatura SET FATURANO=?,IRSALIYENO=? WHERE ID=?"), {faturaNo, irsaliyeNo, id})
        && c.exec(QStringLiteral("UPDATE stokhareket SET EVRAKNO=? WHERE FATURAID=?"), {faturaNo, id})
        && c.exec(QStringLiteral("UPDATE gelirgiderkalem SET EVRAKNO=? WHERE FATURAID=?"), {faturaNo, id})
        && c.exec(QStringLiteral("UPDATE carihareket SET EVRAKNO=? WHERE ID=(SELECT CHISLEMID FROM fatura WHERE ID=?)"),
                  {faturaNo, id});
    if (!ok || !islem.commit()) {
        if (hata)
            *hata = c.lastError();
        return false;
    }
    veri_.moveTo(satir);
    veri_.setValue(QStringLiteral("FATURANO"), faturaNo);
    veri_.setValue(QStringLiteral("IRSALIYENO"), irsaliyeNo);
    return true;
}

} // namespace invoices
