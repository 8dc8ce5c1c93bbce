// Reads and writes of the reminder card over u_data's current query and field lists; a database
// failure is shown in the stop box and leaves the card as it was.
#include "hatirlatma_karti.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "bind_dbu.h"
#include "query.h"
#include "u_data.h"

namespace core {
namespace {

// Loads, saves and deletes one row of this table, with the card's values held in degerler and the
// row's identity in id_ and mevcut_. yeni resets the card, ac fills it from a row, kaydet inserts
// or updates as yeniMi decides, and sil deletes the row. Both ac and kaydet call data_hazirla
// before they use the shared query, and data_bitir afterwards, whether they end in success, a
// missing row or a DbError.
const QString kTablo = QStringLiteral("hatirlatma");

void hataGoster(const DbError& e)
{
    // The data work is ended before the message is shown.
    data_bitir();
    scm_mesaj_kritikdur(e.message());
}

} // namespace

QString HatirlatmaKarti::baslik() const
{
    return yeniMi() ? QStringLiteral("Yeni Hatırlatma Notu") : QStringLiteral("Hatırlatma Notu");
}

void HatirlatmaKarti::yeni(const QDate& tarih)
{
    id_ = 0;
    mevcut_ = false;
    // Replacing the whole structure returns every field to its default, so nothing of an earlier
    // card is carried over.
    degerler = HatirlatmaDegerleri{};
    degerler.tarih = tarih;
}

bool HatirlatmaKarti::ac(qint64 id)
{
    // The card is reset before the row is read. When ac returns false, id_ already holds the
    // requested ID while degerler may hold only today's date and defaults, so callers must go by
    // the result.
    yeni(QDate::currentDate());
    id_ = id;
    mevcut_ = true;
    try {
        data_hazirla();
        Query& q = *data_sorgu();
        q.setSql(QStringLiteral("SELECT * from hatirlatma where ID=?"), {id});
        q.open();
        // At the end directly after opening means that no row has this ID.
        if (q.eof()) {
            data_bitir();
            scm_mesaj_kritikdur(QStringLiteral("Kart bulunamadı!"));
            return false;
        }
        degerler.tarih = ver_alantarih(q, QStringLiteral("TARIH"));
        degerler.aciklama = ver_alanstr(q, QStringLiteral("ACIKLAMA"));
        degerler.kullaniciyaOzel = ver_alanbool(q, QStringLiteral("KULLANICIYAOZEL"));
        degerler.borc = ver_alanfloat(q, QStringLiteral("BORC"));
        degerler.alacak = ver_alanfloat(q, QStringLiteral("ALACAK"));
        data_bitir();
        return true;
    } catch (const DbError& e) {
        hataGoster(e);
        return false;
    }
}

HatirlatmaKarti::Kayit HatirlatmaKarti::kaydet(QWidget* sahip)
{
    // Trimming serves the test only: a description of nothing but spaces is refused, while an
    // accepted one is stored with its spaces as typed.
    if (degerler.aciklama.trimmed().isEmpty()) {
        scm_mesaj2_kritikdur(QStringLiteral("Hatırlatma Notu için Açıklama Belirtmelisiniz"), 2, sahip);
        return Kayit::AciklamaYok;
    }
    // Asked before any database work, so declining leaves both the row and the card untouched.
    if (!scm_onay(QStringLiteral("Ekrandaki bilgi kaydedilecek onaylıyor musunuz?")))
        return Kayit::Vazgecildi;
    const LoginValues& login = ClientContext::current()->login();
    const HatirlatmaDegerleri& d = degerler;
    try {
        data_hazirla();
        if (yeniMi()) {
            data_EkleAlanD(QStringLiteral("TARIH"), d.tarih);
            data_EkleAlanA(QStringLiteral("ACIKLAMA"), d.aciklama);
            // KULLANICI is written on insert only, so an update by someone else keeps the user who
            // created the reminder. SM, in contrast, is overwritten with the current login's value
            // at every update.
            data_EkleAlanA(QStringLiteral("KULLANICI"), login.kullanici());
            data_EkleAlanB(QStringLiteral("KULLANICIYAOZEL"), d.kullaniciyaOzel);
            data_EkleAlanN(QStringLiteral("SM"), login.sorumlulukMerkezi());
            data_EkleAlanF(QStringLiteral("BORC"), d.borc);
            data_EkleAlanF(QStringLiteral("ALACAK"), d.alacak);
            // From here the card stands for a stored row: data_duzelt and data_sil address it by
            // this ID. If the insert throws, id_ and mevcut_ keep their earlier values.
            id_ = data_ekle(kTablo);
            mevcut_ = true;
            scm_mesaj2_tamam(QStringLiteral("Hatırlatma Notu Kaydedildi"), 2, sahip);
        } else {
            data_DuzeltAlanD(QStringLiteral("TARIH"), d.tarih);
            data_DuzeltAlanA(QStringLiteral("ACIKLAMA"), d.aciklama);
            data_DuzeltAlanB(QStringLiteral("KULLANICIYAOZEL"), d.kullaniciyaOzel);
            data_DuzeltAlanN(QStringLiteral("SM"), login.sorumlulukMerkezi());
            data_DuzeltAlanF(QStringLiteral("BORC"), d.borc);
            data_DuzeltAlanF(QStringLiteral("ALACAK"), d.alacak);
            data_duzelt(kTablo, id_);
            // The row is read again after the update: none when another user deleted it meanwhile,
            // and then nothing was written.
            if (data_sorgu()->eof()) {
                data_bitir();
                scm_mesaj_kritikdur(QStringLiteral("Kayıt bulunamadı!"));
                return Kayit::Hata;
            }
            scm_mesaj2_tamam(QStringLiteral("Hatırlatma Notu Güncellendi"), 2, sahip);
        }
        data_bitir();
        return Kayit::Kaydedildi;
    } catch (const DbError& e) {
        hataGoster(e);
        return Kayit::Hata;
    }
}

// A new card has no row to delete, so it returns false before the question is asked. Declining and
// a database failure give false too; only true means that the row was deleted. id_ and mevcut_ are
// not reset afterwards, so the object still points to the deleted row until yeni or ac is called.
bool HatirlatmaKarti::sil(QWidget* sahip)
{
    if (yeniMi() || !scm_onay(QStringLiteral("Hatırlatma Notu Silinecek! Emin misiniz?")))
        return false;
    try {
        data_sil(kTablo, id_);
        scm_mesaj2_tamam(QStringLiteral("Hatırlatma Notu Silindi"), 2, sahip);
        return true;
    } catch (const DbError& e) {
        hataGoster(e);
        return false;
    }
}

} // namespace core
