// The order document: kinds, texts and the load of a stored order into the header map and the
// line table.
#include "orders/order.h"

#include "orders/order_lines.h"

#include "bind_dbu.h"
#include "record_rows.h"

#include "db/connection.h"
#include "db/dataset.h"

namespace orders {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

SiparisTuru siparisTuru(int islemTipi)
{
    SiparisTuru t;
    if (islemTipi == 1) {
        t = {s("S1"), 1, s("Alış Sipariş"), 2, 0, s("Mal Alış Sipariş Fişi"), s("Yeni Mal Alış Sipariş Fişi")};
    } else {
        t = {s("S2"), 2, s("Satış Sipariş"), 1, 1, s("Satış Sipariş Fişi"), s("Yeni Satış Sipariş Fişi")};
    }
    return t;
}

SiparisTuru siparisTuru(const QString& kod) { return siparisTuru(kod == QLatin1String("S1") ? 1 : 2); }

QStringList onayMetinleri()
{
    return {s("Beklemede"), s("Onaylanmadı"), s("Onaylandı"), s("Teslim Edildi")};
}

QStringList odemeSekilleri()
{
    return {s("Belirtilmemiş"), s("Nakit"), s("Pos"), s("Çek"), s("Senet"), s("Açık Hesap")};
}

OrderWriter::OrderWriter(db::Connection& c) : DocumentWriter(c, s("siparis"))
{
    // The lines are written anew at every save (they get new IDs); the table's ID is the line
    // number inside the window.
    kalemTablosuEkle(s("sipariskalem"), s("SIPARISID"), OrderLines::kartAlanlari(), core::KalemKimligi::YenidenYazilir);
    setBulunamadiMetni(s("Evrak bulunamadı"));
}

bool OrderWriter::yukle(qint64 id)
{
    QVariantMap ust;
    QString hata;
    if (!core::satirOku(connection(), baslikTablosu(), id, ust, hata)) {
        setHata(hata.isEmpty() ? s("Evrak bulunamadı") : hata);
        return false;
    }
    db::Dataset stoklu, stoksuz;
    if (!connection().query(s("SELECT s.*,st.STOKKOD,st.STOKISIM from sipariskalem s,stoktanim st "
                              "where s.SIPARISID=? and st.ID=s.STOKID"),
                            stoklu, {id}) ||
        !connection().query(s("SELECT s.* from sipariskalem s where s.SIPARISID=? and (s.STOK=0)"), stoksuz, {id})) {
        setHata(connection().lastError());
        return false;
    }
    db::Dataset rx(OrderLines::alanlar());
    int no = 0;
    auto ortak = [&](const db::Dataset& d, int tip) {
        rx.append();
        rx.setValue(s("KALEMTIP"), tip);
        rx.setValue(s("ID"), ++no);
        rx.setValue(s("KI1"), d.number(s("KALEMISKONTO1ORAN")));
        rx.setValue(s("KI2"), d.number(s("KALEMISKONTO2ORAN")));
        rx.setValue(s("KI3"), d.number(s("KALEMISKONTO3ORAN")));
        rx.setValue(s("KDVYUZDE"), d.number(s("KDVORAN")));
    };
    for (stoklu.first(); !stoklu.eof(); stoklu.next()) {
        ortak(stoklu, 0);
        rx.setValue(s("STOKID"), stoklu.integer(s("STOKID")));
        rx.setValue(s("GELIRGIDERID"), 0);
        rx.setValue(s("KOD"), stoklu.text(s("STOKKOD")));
        rx.setValue(s("ISIM"), stoklu.text(s("STOKISIM")));
        rx.setValue(s("DEPOID"), stoklu.integer(s("DEPOID")));
        rx.setValue(s("BIRIM"), stoklu.text(s("BIRIM")));
        rx.setValue(s("BIRIM2"), stoklu.text(s("BIRIM2")));
        rx.setValue(s("FIYAT2"), stoklu.number(s("FATURAFIYAT2")));
        rx.setValue(s("MIKTAR2"), stoklu.number(s("MIKTAR2")));
        rx.setValue(s("FIYAT"), yuvarla(stoklu.number(s("FATURAFIYAT")), -3));
        rx.setValue(s("MIKTAR"), stoklu.number(s("MIKTAR")));
        rx.setValue(s("BIRIMAMBALAJ"), stoklu.text(s("BIRIMAMBALAJ")));
        rx.setValue(s("MIKTARAMBALAJ"), stoklu.number(s("MIKTARAMBALAJ")));
        rx.setValue(s("TUTAR"), yuvarla(stoklu.number(s("MIKTAR2")) * stoklu.number(s("FATURAFIYAT2")), -2));
        rx.setValue(s("EKTANIMEKACIKLAMA"), stoklu.text(s("EKACIKLAMA")));
    }
    for (stoksuz.first(); !stoksuz.eof(); stoksuz.next()) {
        ortak(stoksuz, 1);
        rx.setValue(s("GELIRGIDERID"), stoksuz.integer(s("GELIRGIDERID")));
        rx.setValue(s("STOKID"), 0);
        rx.setValue(s("DEPOID"), 0);
        rx.setValue(s("KOD"), stoksuz.text(s("KALEMKOD")));
        rx.setValue(s("ISIM"), stoksuz.text(s("KALEMISIM")));
        rx.setValue(s("BIRIM"), stoksuz.text(s("BIRIM")));
        rx.setValue(s("BIRIM2"), stoksuz.text(s("BIRIM")));
        rx.setValue(s("FIYAT"), stoksuz.number(s("FATURAFIYAT")));
        rx.setValue(s("FIYAT2"), stoksuz.number(s("FATURAFIYAT")));
        rx.setValue(s("MIKTAR"), stoksuz.number(s("MIKTAR")));
        rx.setValue(s("MIKTAR2"), stoksuz.number(s("MIKTAR")));
        rx.setValue(s("MIKTARAMBALAJ"), 0);
        rx.setValue(s("TUTAR"), yuvarla(stoksuz.number(s("MIKTAR")) * stoksuz.number(s("FATURAFIYAT")), -2));
    }
    baslik() = ust;
    kalemler(0).setRows(rx.allRows());
    setId(id);
    return true;
}

} // namespace orders
