// Card information beside a chosen card, special-code lists, the calculator on a field, the
// fixed report check and the ledger of an account movement.
#include "u_genel_bilgi.h"

#include "bind_dbu.h"
#include "bind_scm.h"
#include "client_context.h"
#include "field_binding.h"
#include "form_openers.h"
#include "formlar.h"
#include "mesajfrm.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>

namespace core {
namespace {

// Fills the fields beside a chosen card, and opens the ledger window that fits an account
// movement. Two sets of shared datasets serve this: genelsql for one-off statements, and the card
// tables of data2, opened by ID through calls that report whether the card was found. Because
// genelsql is shared, values are copied out and the query closed before it is used again or a
// window opens. Cheques and notes run through one common routine that differs by number field and
// wording.
Tdata& veri() { return ClientContext::current()->data; }
Tdata2& yazici() { return ClientContext::current()->data2; }

// Null fields are skipped, so a window can pass only the fields it has.
void yaz(QLineEdit* alan, const QString& metin)
{
    if (!alan)
        return;
    alan->setText(metin);
    if (alan->isReadOnly())
        alan->setCursorPosition(0); // a long name shows its beginning, not its end
}

// The cheque or note card already open in `kart`: number, account title, amount, state, portfolio.
void ceksenetGoster(TableQuery& kart, const char* noAlani, bool senet, QLineEdit* no, QLineEdit* unvan,
                    QLineEdit* tutar, QLineEdit* durum, QLineEdit* portfoy)
{
    yaz(no, kart.text(QLatin1String(noAlani)));
    const qint64 chId = kart.integer(QStringLiteral("CHID"));
    const qint64 portfoyId = kart.integer(QStringLiteral("PORTFOYID"));
    const double miktar = yuvarla(kart.number(QStringLiteral("TUTAR")), -2);
    const QString vade = kart.dateTime(QStringLiteral("VADETARIH")).date().toString(QStringLiteral("dd.MM.yyyy"));
    // Empty for a state code that is not known; the state field then keeps its present text, while
    // the other fields are still written.
    const QString ek = ceksenet_durummetni(kart.text(QStringLiteral("DURUM")), senet);
    // An account that cannot be opened gives an empty title, so the name of an earlier card does
    // not stay beside this one.
    yaz(unvan, yazici().chtanimAc(chId) ? yazici().chtanim.text(QStringLiteral("CHUNVAN")) : QString());
    yaz(tutar, FieldBindings::tutarMetni(miktar));
    // For a cheque in state "M1" due on 25.12.2026 this reads "25.12.2026 vadeli, Portföydeki
    // Müşteri Çeki".
    if (!ek.isEmpty())
        yaz(durum, vade + ek);
    yaz(portfoy, yazici().portfoytanimAc(portfoyId) ? yazici().portfoytanim.text(QStringLiteral("PORTFOYISIM")) : QString());
}

} // namespace

// The code is a letter, M for customer or F for firm, and a digit counting from 1 into that side's
// list, so the list order must not change. "F3" for a note gives " vadeli, Elden Ödenmiş Firma
// Senedi". The leading space is there because the due date is put in front.
QString ceksenet_durummetni(const QString& durum, bool senet)
{
    static const QStringList musteri{QStringLiteral("Portföydeki"), QStringLiteral("Tahsildeki"),
                                     QStringLiteral("Ciro Edilmiş"), QStringLiteral("Bankada Tahsil"),
                                     QStringLiteral("Elden Ödenmiş"), QStringLiteral("Cirodan İade"),
                                     QStringLiteral("Tahsilden İade"), QStringLiteral("Müşteriye İade")};
    static const QStringList firma{QStringLiteral("Ödenmemiş"), QStringLiteral("Bankaya Ödenmiş"),
                                   QStringLiteral("Elden Ödenmiş"), QStringLiteral("İade")};
    if (durum.size() != 2)
        return {};
    // A second character that is no digit converts to 0, which both range checks below reject.
    const int n = durum.mid(1).toInt();
    const QString tur = senet ? QStringLiteral("Senedi") : QStringLiteral("Çeki");
    if (durum.at(0) == u'M' && n >= 1 && n <= 8)
        return QStringLiteral(" vadeli, ") + musteri.at(n - 1) + QStringLiteral(" Müşteri ") + tur;
    if (durum.at(0) == u'F' && n >= 1 && n <= 4)
        return QStringLiteral(" vadeli, ") + firma.at(n - 1) + QStringLiteral(" Firma ") + tur;
    return {};
}

void gelirgider_bilgigoster(qint64 kartId, QLineEdit* kod, QLineEdit* isim, QComboBox* ozelKod)
{
    Query& q = veri().genelsql;
    q.setSql(QStringLiteral("SELECT KARTKODU,KARTISMI,KALEMOZELKODVAR from gelirgidertanim where ID=?"), {kartId});
    q.open();
    yaz(kod, q.text(QStringLiteral("KARTKODU")));
    yaz(isim, q.text(QStringLiteral("KARTISMI")));
    // Read before the close, since the same query later loads the code list.
    const bool var = q.boolean(QStringLiteral("KALEMOZELKODVAR"));
    q.close();
    if (!ozelKod)
        return;
    // A card without line special codes hides the combo and gives the name field the wider size;
    // the other branch narrows it again to make room. Both branches must set the width, as the
    // same window shows one card after another.
    if (!var) {
        ozelKod->clear();
        ozelKod->setEditText(QString());
        ozelKod->hide();
        if (isim)
            isim->setFixedWidth(341);
        return;
    }
    // Saved before clear() empties the combo, so refilling the list does not lose what was
    // entered.
    const QString kalan = ozelKod->currentText();
    ozelKod->clear();
    q.setSql(QStringLiteral("SELECT ACIKLAMA from stokozelkod where OZELKODNO=12 ORDER BY KISAISIM"));
    q.open();
    for (q.first(); !q.eof(); q.next())
        ozelKod->addItem(q.text(QStringLiteral("ACIKLAMA")));
    q.close();
    // An editable combo gets its text back even when the list lacks it; otherwise a missing text
    // gives index -1, which is no selection.
    if (ozelKod->isEditable())
        ozelKod->setEditText(kalan);
    else
        ozelKod->setCurrentIndex(ozelKod->findText(kalan));
    ozelKod->show();
    if (isim)
        isim->setFixedWidth(209);
}

void portfoy_bilgigoster(qint64 portfoyId, QLineEdit* kod, QLineEdit* isim)
{
    // When the card is not found both fields are emptied.
    const bool var = yazici().portfoytanimAc(portfoyId);
    yaz(kod, var ? yazici().portfoytanim.text(QStringLiteral("PORTFOYKOD")) : QString());
    yaz(isim, var ? yazici().portfoytanim.text(QStringLiteral("PORTFOYISIM")) : QString());
}

void banka_bilgigoster(qint64 bankaId, QLineEdit* kod, QLineEdit* isim)
{
    const bool var = yazici().bankatanimAc(bankaId);
    yaz(kod, var ? yazici().bankatanim.text(QStringLiteral("BANKAKOD")) : QString());
    yaz(isim, var ? yazici().bankatanim.text(QStringLiteral("BANKAISIM")) : QString());
}

void cek_bilgigoster(qint64 cekId, QLineEdit* no, QLineEdit* unvan, QLineEdit* tutar, QLineEdit* durum,
                     QLineEdit* portfoy)
{
    // Unlike the portfolio and bank fields, these keep their content when the card is not found.
    if (yazici().cektanimAc(cekId))
        ceksenetGoster(yazici().cektanim, "CEKNO", false, no, unvan, tutar, durum, portfoy);
}

void senet_bilgigoster(qint64 senetId, QLineEdit* no, QLineEdit* unvan, QLineEdit* tutar, QLineEdit* durum,
                       QLineEdit* portfoy)
{
    if (yazici().senettanimAc(senetId))
        ceksenetGoster(yazici().senettanim, "SENETNO", true, no, unvan, tutar, durum, portfoy);
}

// The combo must not be null. Its items are replaced, so an earlier choice is not kept, and they
// come in whatever order the database returns them.
void ozelkod_combodoldur(QComboBox* combo, int ozelKodNo)
{
    combo->clear();
    Query& q = veri().genelsql;
    q.setSql(QStringLiteral("SELECT * from stokozelkod where OZELKODNO=?"), {ozelKodNo});
    q.open();
    for (q.first(); !q.eof(); q.next())
        combo->addItem(q.text(QStringLiteral("ACIKLAMA")));
    q.close();
}

void hesapmakinesi_ac(bool bagla, QWidget* alan)
{
    // Without a field to bind, the calculator opens on its own and its result is dropped.
    if (!bagla || !alan) {
        scm_hesapmakinesi(0, 0);
        return;
    }
    if (auto* d = qobject_cast<QDoubleSpinBox*>(alan)) {
        d->setValue(scm_hesapmakinesi(1, d->value()));
        // Selected so that the next typed figure replaces the result.
        d->selectAll();
    } else if (auto* s = qobject_cast<QSpinBox*>(alan)) {
        // int() cuts the decimals, so 7.9 becomes 7; setValue then holds the number within the
        // spin box's range.
        s->setValue(int(scm_hesapmakinesi(1, s->value())));
        s->selectAll();
    } else if (auto* e = qobject_cast<QLineEdit*>(alan)) {
        // A number field takes the result with its own decimals (a quantity keeps its third
        // decimal, a count shows none); any other line shows it as an amount. A result outside
        // the field's bounds (a discount over 100) is refused as a typed one is; the value it
        // had (also a stored one outside them) comes back unasked when the calculator is left.
        const double once = FieldBindings::tutarDegeri(e->text());
        const double sonuc = scm_hesapmakinesi(1, once);
        if (sonuc != once && !sayiAlaniAlir(e, sonuc))
            return;
        sayiAlaniYaz(e, sonuc);
        if (!e->isReadOnly())
            e->selectAll();
    }
}

// Tests only that the path exists, not that it holds a usable report, and tells the user itself,
// so a caller just stops on false.
bool rapor_dosyakontrol(const QString& yol)
{
    if (QFileInfo::exists(yol))
        return true;
    mesajfrm().basarisizGoster(QStringLiteral("Rapor tanımı bulunamadı!"));
    return false;
}

// Goes from the movement to its account and from the account's kind to the window. A missing
// movement is reported, but one without an account, or with a kind not listed below, opens nothing
// and says nothing.
void carihareket_kartdetayac(qint64 hareketId)
{
    Query& q = veri().genelsql;
    q.setSql(QStringLiteral("SELECT CHID,PORTFOYID,GELIRGIDERID from carihareket where ID=?"), {hareketId});
    q.open();
    if (q.isEmpty()) {
        q.close();
        mesajfrm().basarisizGoster(QStringLiteral("Cari hareket bulunamadı"));
        return;
    }
    const qint64 chId = q.integer(QStringLiteral("CHID"));
    q.close();
    if (chId <= 0)
        return;
    q.setSql(QStringLiteral("SELECT CHMUSTERITIP from chtanim where ID=?"), {chId});
    q.open();
    const QString tur = q.text(QStringLiteral("CHMUSTERITIP"));
    q.close();
    // The comparisons are exact, so these texts must match the stored CHMUSTERITIP values letter
    // for letter.
    if (tur == QLatin1String("Kasa"))
        caridetay_kasaac(chId);
    else if (QStringList{"Alıcı", "Satıcı", "Alıcı+Satıcı", "Genel Cari"}.contains(tur))
        caridetay_ac(chId);
    else if (QStringList{"Banka Hesabı", "Pos Komisyon Hesabı", "Kredi Kartı Faiz Hesabı"}.contains(tur))
        caridetay_bankaac(chId);
    else if (tur == QLatin1String("Pos Hesabı"))
        caridetay_posac(chId);
    else if (tur == QLatin1String("Kredi Kartı"))
        caridetay_kredikartiac(chId);
}

} // namespace core
