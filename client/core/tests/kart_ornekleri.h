// The tests' tiny example card and document over real tables: a warehouse card (code, name,
// the centre combo, log kind 103) and an invoice whose lines go to stokhareket and whose one
// account movement goes to carihareket, built by the invoice's rules without the window. A context over the run's database with rights given.
#pragma once

#include "card_window.h"
#include "document_window.h"
#include "formliste.h"
#include "opener_recorder.h"

#include "bind_dbu.h"
#include "db/connection.h"
#include "db/dialect.h"
#include "grid/column_def.h"

#include <QDateEdit>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace ornek {

inline QString s(const char* t) { return QString::fromUtf8(t); }

// A context over the test database: VELT_DBU on its connection, user "ahmet" with every right
// of the warehouse card and the sales invoice, an open-window bar on a panel.
struct Firma {
    openertest::Context c;
    db::Connection* db = nullptr;
    QWidget barPaneli;
    core::FormListe bar{&barPaneli};
    Firma(db::Connection& connection, const QString& text) : db(&connection)
    {
        if (!c.context->data.baglan(text))
            qFatal("no firm connection");
        dbu_ayar_adoconn(&c.context->data.FirmaConnection);
        c.login->values.insert(QStringLiteral("KULLANICI"), QStringLiteral("ahmet"));
        c.login->values.insert(QStringLiteral("YETKI"), QStringLiteral("K"));
        c.set(QStringLiteral("DEPOTANIM"), QStringLiteral("111111"));
        c.set(QStringLiteral("HAR_F2"), QStringLiteral("111111"));
        c.context->formListe = &bar;
    }
    ~Firma()
    {
        c.context->formListe = nullptr;
        dbu_ayar_adoconn(nullptr);
    }
    db::Connection& baglanti() const { return c.context->data.FirmaConnection; }
    void kullanici(const QString& ad) { c.login->values.insert(QStringLiteral("KULLANICI"), ad); }
    // Centres: working mode, the user's own centre, the "id|name" list.
    void merkezler(int mod, int kendi, const QStringList& liste)
    {
        c.login->values.insert(QStringLiteral("SMCALISMA"), QString::number(mod));
        c.login->values.insert(QStringLiteral("SM"), QString::number(kendi));
        c.login->centres = liste;
    }
    bool exec(const QString& sql) { return db->exec(sql); }
    qint64 sayi(const QString& sql) { return db->scalar(sql).toLongLong(); }
    QDateTime sunucuZamani() { return db::Dataset::toDateTime(db->scalar(QStringLiteral("SELECT ") + db->dialect().now())); }
};

inline core::KartAyarlari depoAyarlari()
{
    core::KartAyarlari a;
    a.baslik = s("Depo Kartı");
    a.yetkiAnahtari = QStringLiteral("DEPOTANIM");
    a.adKolonu = QStringLiteral("DEPOISIM");
    a.kaydedildiMetni = s("Depo Kartı Kaydedildi");
    a.guncellendiMetni = s("Depo Kartı Güncellendi");
    a.silmeSorusu = s("Depo kartı silinecek! Emin misiniz?");
    a.silindiMetni = s("Depo Kartı Silindi");
    return a;
}

// A warehouse record whose movement test looks for stock movements of the warehouse.
class DepoKaydi : public core::CardRecord {
public:
    explicit DepoKaydi(db::Connection& c) : CardRecord(c, QStringLiteral("depotanim"), 103) {}

protected:
    QString hareketKontrol() override
    {
        if (connection().scalar(QStringLiteral("SELECT COUNT(*) FROM stokhareket WHERE DEPOID=?"), {id()}).toLongLong() == 0)
            return {};
        return s("Seçili depo kartının hareketleri var. Kartı Silemezsiniz.");
    }
};

class DepoKarti : public core::CardWindow {
public:
    QLineEdit* kod;
    QLineEdit* isim;
    explicit DepoKarti(std::unique_ptr<core::CardRecord> kayit, const core::KartAyarlari& ayarlar = depoAyarlari())
        : CardWindow(ayarlar, std::move(kayit))
    {
        kod = new QLineEdit(this);
        kod->setObjectName(QStringLiteral("kod"));
        isim = new QLineEdit(this);
        isim->setObjectName(QStringLiteral("isim"));
        kod->setFixedWidth(120);
        isim->setFixedWidth(220);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Depo Kodu"), kod);
        form->addRow(s("Depo İsmi"), isim);
        govde()->addLayout(form);
        alanBagla(kod, QStringLiteral("DEPOKOD"), core::AlanTuru::Metin);
        alanBagla(isim, QStringLiteral("DEPOISIM"), core::AlanTuru::Metin);
        ipucuBagla(kod, s("Enter/Sonraki Alan|F3/Kart Seç"));
        resize(460, 200);
    }
    static DepoKarti* yeni(db::Connection& c) { return new DepoKarti(std::make_unique<DepoKaydi>(c)); }
};

// A sales invoice: header ISLEMTIPI 2 with its number and date, stock lines, one account
// movement carrying the total; FATURATOPLAM rounded to 2 decimals.
class FaturaYazici : public core::DocumentWriter {
public:
    int hataliSatir = -1; // a line whose write fails (a NOT NULL column left empty)
    explicit FaturaYazici(db::Connection& c) : DocumentWriter(c, QStringLiteral("fatura"), QStringLiteral("stokhareket"),
                                                              QStringLiteral("FATURAID"))
    {
        setKalemAlanlari({{QStringLiteral("STOKID"), core::AlanTuru::Tamsayi},
                          {QStringLiteral("MIKTAR"), core::AlanTuru::Ondalik},
                          {QStringLiteral("FIYAT"), core::AlanTuru::Ondalik},
                          {QStringLiteral("KDVORAN"), core::AlanTuru::Ondalik},
                          {QStringLiteral("KALEMISKONTO1ORAN"), core::AlanTuru::Ondalik}});
        sahipTabloEkle(QStringLiteral("carihareket"), QStringLiteral("FATURAID"));
    }

protected:
    // The rules live here, not in the window: the kind, the rounded total and its account movement.
    void baslikDegerleri(QVariantMap& yazilacak, bool) override
    {
        yazilacak.insert(QStringLiteral("ISLEMTIPI"), 2);
        yazilacak.insert(QStringLiteral("FATURATOPLAM"), yuvarla(toplamlar().toplam, -2));
    }
    bool hareketleriHazirla(QString&) override
    {
        core::EvrakSatiri hareket{QStringLiteral("carihareket"), QStringLiteral("FATURAID"), {}};
        hareket.degerler.insert(QStringLiteral("TIP"), QStringLiteral("F2"));
        hareket.degerler.insert(QStringLiteral("BORC"), yuvarla(toplamlar().toplam, -2));
        hareketler() = {hareket};
        return true;
    }
    bool kalemSatiri(int tablo, int satir, qint64 baslikId, QVariantMap& degerler, QString& hata) override
    {
        if (!DocumentWriter::kalemSatiri(tablo, satir, baslikId, degerler, hata))
            return false;
        degerler.insert(QStringLiteral("TIP"), QStringLiteral("F2"));
        if (satir == hataliSatir) {
            // A statement the database refuses: an unknown column.
            degerler.insert(QStringLiteral("OLMAYANKOLON"), 1);
        }
        return true;
    }
};

inline core::EvrakAyarlari faturaAyarlari()
{
    core::EvrakAyarlari a;
    a.baslik = s("Satış Faturası");
    a.noKolonu = QStringLiteral("FATURANO");
    a.logTuru = 151;
    a.kilitMetni = s("Üzerinde Çalıştığınız Evrak Değitirilmemesi İçin Kilitlenmiş");
    a.kilitlendiMetni = s("Evrak Kilitlendi. Kayıt İşlemiyle Onaylanacak");
    a.kilidiAcildiMetni = s("Evrak Kilidi Açıldı. Kayıt İşlemiyle Onaylanacak");
    a.kapatmaSorusu = s("Evrağı kapatırsanız kaydetmediğiniz verileri kaybedersiniz. Şimdi kapatılsın mı?");
    return a;
}

class FaturaPenceresi : public core::DocumentWindow {
public:
    QLineEdit* no;
    QDateEdit* tarih;
    FaturaYazici* fatura;
    explicit FaturaPenceresi(db::Connection& c) : FaturaPenceresi(std::make_unique<FaturaYazici>(c)) {}

protected:
    QList<QDateTime> sureliTarihler() const override { return {QDateTime(tarih->date(), QTime(0, 0))}; }

private:
    explicit FaturaPenceresi(std::unique_ptr<FaturaYazici> y) : DocumentWindow(faturaAyarlari(), std::move(y))
    {
        fatura = static_cast<FaturaYazici*>(&yazici());
        no = new QLineEdit(this);
        no->setObjectName(QStringLiteral("f1"));
        tarih = new QDateEdit(QDate(2026, 12, 17), this);
        tarih->setObjectName(QStringLiteral("f2"));
        tarih->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        no->setFixedWidth(140);
        auto* form = new QFormLayout;
        form->addRow(QStringLiteral("Fat.No (Ctrl-F)"), no);
        form->addRow(QStringLiteral("Fatura Tarihi"), tarih);
        govde()->addLayout(form);
        alanBagla(no, QStringLiteral("FATURANO"), core::AlanTuru::Metin);
        alanBagla(tarih, QStringLiteral("TARIH"), core::AlanTuru::Tarih);
        auto sutun = [](const char* alan, const char* baslik, int ondalik) {
            grid::ColumnDef d;
            d.field = QLatin1String(alan);
            d.caption = QString::fromUtf8(baslik);
            d.decimals = ondalik;
            d.thousands = ondalik > 0;
            d.width = 90;
            return d;
        };
        setKalemSutunlari({sutun("STOKID", "Kodu", -1), sutun("MIKTAR", "Miktar", 2), sutun("FIYAT", "Fiyat", 2),
                           sutun("KDVORAN", "KDV(%)", 0), sutun("KALEMISKONTO1ORAN", "Ki1", 2)});
        setEvrakKodu(QStringLiteral("F2"));
    }
};

} // namespace ornek
