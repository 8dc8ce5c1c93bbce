// Cheque and note lines differ only in where fields 9 to 12 stand and in their texts: one
// table holds that, one routine reads the line, the terminal's defaults and calls the writer.
#include "ceksenet_kaydet.h"

#include "ceksenet_yaz.h"
#include "evrak_varsayilan.h"

#include "frame/eklenti_log.h"
#include "frame/kayit_hatasi.h"
#include "frame/kayit_satiri.h"
#include "frame/kayit_tarihi.h"
#include "frame/sayilar.h"

#include "db/connection.h"

namespace mobil {

namespace {

struct EvrakSatiri {
    CekSenetTuru tur;
    const char* ad; // "Çek" or "Senet" in the texts
    int bankaAlani; // 0: no bank
    int ziyaretAlani, ozelKodAlani, faturaAlani;
};

const EvrakSatiri kCek{CekSenetTuru::MusteriCeki, "Çek", 9, 10, 11, 12};
const EvrakSatiri kSenet{CekSenetTuru::MusteriSenedi, "Senet", 0, 9, 10, 11};

// Fields 2 to 12 as the writer takes them; the terminal's defaults come later.
CekSenet kaydi_oku(const tcpext::KayitSatiri& s, const EvrakSatiri& e)
{
    CekSenet k;
    k.tur = e.tur;
    k.terminalId = tcpext::tamsayi_oku(s.alan(2));
    k.musteriId = tcpext::tamsayi_oku(s.alan(3));
    k.numara = s.alan(4);
    k.tutar = tcpext::sayi_oku(s.alan(5));
    k.vadeTarih = tcpext::tarih_oku(s.alan(6));
    k.valor = k.vadeTarih;
    k.tarih = QDate::currentDate();
    k.cirosuz = s.alan(7) == u'1';
    k.borcluAdi = s.alan(8);
    k.bankaId = e.bankaAlani ? tcpext::tamsayi_veya(s.alan(e.bankaAlani)) : 0;
    k.ziyaretId = tcpext::tamsayi_veya(s.alan(e.ziyaretAlani));
    k.harOzelKod = s.alan(e.ozelKodAlani); // the offered code until the terminal's mode decides
    k.faturaId = tcpext::tamsayi_veya(s.alan(e.faturaAlani));
    k.aciklama = QStringLiteral("Online %1 Tahsilat").arg(QString::fromUtf8(e.ad));
    return k;
}

// The terminal's special code and portfolio; the user stays empty, as these records write it.
QString varsayilanlari_al(db::Connection& c, CekSenet& k, const EvrakSatiri& e)
{
    const db::Dataset t = terminal_oku(c, k.terminalId,
                                       {QStringLiteral("KOD"), QStringLiteral("ISIM"), QStringLiteral("HAROZELKOD"),
                                        QStringLiteral("COALESCE(HAROZELKODCALISMASEKLI,0) AS HAROZELKODCALISMASEKLI"),
                                        QStringLiteral("COALESCE(PORTFOYID,0) AS PORTFOYID")});
    k.harOzelKod = ozelkod_secimi(t.isEmpty() ? -1 : t.integer(QStringLiteral("HAROZELKODCALISMASEKLI")),
                                  t.text(QStringLiteral("HAROZELKOD")), k.harOzelKod);
    k.portfoyId = t.isEmpty() ? 0 : t.integer(QStringLiteral("PORTFOYID"));
    return kayit_log_metni(t, QStringLiteral(" [%1 Tahsilat (Yeni Kayıt) :").arg(QString::fromUtf8(e.ad)),
                           musteri_oku(c, k.musteriId), k.numara);
}

qint64 ceksenet_kaydet(db::Connection& c, const tcpext::KayitSatiri& satir, const EvrakSatiri& e)
{
    tcpext::eklenti_log(QStringLiteral("İşlem Tipi : %1 Tahsilat Hareketi").arg(QString::fromUtf8(e.ad)));
    CekSenet k = kaydi_oku(satir, e);
    qint64 sonuc = 0;
    QString logMetni;
    if (satir.islem() == u'K') {
        logMetni = varsayilanlari_al(c, k, e);
        try {
            sonuc = ceksenet_yaz(c, k);
        } catch (const tcpext::KayitHatasi& hata) {
            tcpext::eklenti_log(QStringLiteral("Sonuçta Hata!"));
            tcpext::eklenti_log(hata.mesaj());
            sonuc = -1;
        }
    }
    tcpext::eklenti_log(logMetni);
    return sonuc;
}

} // namespace

qint64 cek_kaydet(db::Connection& c, const tcpext::KayitSatiri& satir) { return ceksenet_kaydet(c, satir, kCek); }
qint64 senet_kaydet(db::Connection& c, const tcpext::KayitSatiri& satir) { return ceksenet_kaydet(c, satir, kSenet); }

} // namespace mobil
