/*
 * One query takes a snapshot of a stock card, and that snapshot then decides which prompts a
 * document line goes through. Callers fetch it first and hand it to the prompts, which read
 * nothing more from the card themselves. The package is asked before the note, and cancelling it
 * skips the note. The line's unit, count and note are passed by reference: they preset the prompts
 * and receive the answers.
 */
#include "stok_kalem_ekleri.h"

#include "bind_scm.h"
#include "field_binding.h"
#include "formlar.h"
#include "ikincibirimfrm.h"

#include "db/connection.h"
#include "db/dataset.h"

namespace core {

namespace {
QString s(const char* t) { return QString::fromUtf8(t); }
} // namespace

StokKartEkleri stokKartEkleri(db::Connection& c, qint64 stokId)
{
    StokKartEkleri k;
    const db::Dataset d = c.query(
        s("SELECT STOKKOD,STOKISIM,AMBALAJLIBIRIM,AMBALAJBIRIM1,AMBALAJBIRIM2,EKTANIMSERINO,EKTANIMSONKULLANMA,"
          "EKTANIMEKACIKLAMA,EKTANIMRENK,EKTANIMBEDEN,EKTANIMDESEN FROM stoktanim WHERE ID=?"),
        {stokId});
    // A missing card passes both prompts with true, just as a card without extras does; only
    // bulundu tells the two apart.
    if (d.isEmpty())
        return k;
    const auto var = [&](const char* alan) { return d.boolean(QLatin1String(alan)); };
    k.bulundu = true;
    k.kod = d.text(s("STOKKOD"));
    k.isim = d.text(s("STOKISIM"));
    k.ambalajli = var("AMBALAJLIBIRIM");
    k.ambalajBirim1 = d.text(s("AMBALAJBIRIM1"));
    k.ambalajBirim2 = d.text(s("AMBALAJBIRIM2"));
    k.seriNo = var("EKTANIMSERINO");
    k.sonKullanma = var("EKTANIMSONKULLANMA");
    k.ekAciklama = var("EKTANIMEKACIKLAMA");
    k.renk = var("EKTANIMRENK");
    k.beden = var("EKTANIMBEDEN");
    k.desen = var("EKTANIMDESEN");
    return k;
}

bool ambalajiSor(const StokKartEkleri& kart, qint64 stokId, const QString& kod, const QString& isim,
                 QString& ambalajBirim, double& ambalajSayi)
{
    if (!kart.ambalajli)
        return true;
    int secilen = 0;
    double sayi = 0;
    // 1 stands for the second unit, 0 for the first. Without the empty test, a new line would
    // match a card whose second unit is blank and preselect that.
    const int onSecim = !ambalajBirim.isEmpty() && ambalajBirim == kart.ambalajBirim2 ? 1 : 0;
    if (!ikincibirimfrm().birimSec(int(stokId), onSecim, ambalajSayi, kod, isim, kart.ambalajBirim1,
                                   kart.ambalajBirim2, secilen, sayi)) {
        ambalajBirim.clear();
        ambalajSayi = 0;
        return false;
    }
    ambalajBirim = secilen == 1 ? kart.ambalajBirim2 : kart.ambalajBirim1;
    ambalajSayi = sayi;
    return true;
}

bool kalemEkleriniSor(const StokKartEkleri& kart, qint64 stokId, const QString& kod, const QString& isim,
                      QString& ambalajBirim, double& ambalajSayi, QString& ekAciklama)
{
    // Dropped before the package is asked, so a cancelled package does not bring the old note
    // back.
    if (!kart.ekAciklama)
        ekAciklama.clear();
    if (!ambalajiSor(kart, stokId, kod, isim, ambalajBirim, ambalajSayi))
        return false;
    // Cancelling the note returns false but keeps the package unit and count just written to the
    // line.
    return !kart.ekAciklama || ekAciklamaSor(ekAciklama);
}

bool ekAciklamaSor(QString& ekAciklama)
{
    // The note ends in a stock movement's column (an order's line becomes an invoice's).
    const int genislik = kolonGenisligi(s("stokhareket"), s("EKACIKLAMA"));
    // Edits go into a copy, so a cancel in any round leaves the caller's note as it was.
    QString metin = ekAciklama;
    for (;;) {
        if (!scm_metinsecim(s("Stok Hareketi İçin Ek Açıklama Belirtin"), metin))
            return false;
        metin = scm_ver_metinsecim_sonuc();
        // A width of 0 or less switches the check off. With a width of 50, 50 characters pass and
        // 51 are asked again.
        if (genislik <= 0 || metin.size() <= genislik)
            break;
        // Asked again with the long text in the field, so the clerk shortens what was typed.
        scm_mesaj_kritikdur(uzunlukMetni(s("Ek Açıklama"), genislik, metin.size()));
    }
    ekAciklama = metin;
    return true;
}

} // namespace core
