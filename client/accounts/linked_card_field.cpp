// The linked-card field and its bank and bank-account forms.
#include "accounts/linked_card_field.h"

#include "accounts/account_kinds.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "sec_parcalari.h"
#include "u_sec_cari.h"
#include "u_sec_cek.h"

#include "db/connection.h"
#include "db/dialect.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

namespace accounts {

BagliKartAlani::BagliKartAlani(Secici secici, Bulucu bulucu, Okuyucu okuyucu, QWidget* parent)
    : QWidget(parent), secici_(std::move(secici)), bulucu_(std::move(bulucu)), okuyucu_(std::move(okuyucu))
{
    auto* satir = new QHBoxLayout(this);
    satir->setContentsMargins(0, 0, 0, 0);
    kod_ = new QLineEdit(this);
    kod_->setFixedWidth(110);
    ad_ = new QLineEdit(this);
    ad_->setReadOnly(true);
    ad_->setFocusPolicy(Qt::NoFocus);
    satir->addWidget(kod_);
    satir->addWidget(ad_, 1);
    kod_->installEventFilter(this);
    // A code typed over the chosen card no longer names it: the card is dropped with its name, so
    // the save asks for one instead of storing the earlier card under the typed code.
    connect(kod_, &QLineEdit::textEdited, this, [this] {
        id_ = 0;
        ad_->clear();
    });
    setFocusProxy(kod_); // the Enter/Esc chain of a card may move onto the field
}

void BagliKartAlani::setId(qint64 id)
{
    QString kod, ad;
    try {
        if (id <= 0 || !okuyucu_(id, kod, ad))
            id = 0, kod.clear(), ad.clear();
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        id = 0;
    }
    id_ = id;
    kod_->setText(kod);
    ad_->setText(ad);
}

void BagliKartAlani::secimYap(qint64 id)
{
    if (id <= 0)
        return;
    setId(id);
    emit secildi(id_);
    if (sonraki_)
        sonraki_->setFocus();
}

void BagliKartAlani::koduBul()
{
    const QString metin = kod_->text().trimmed();
    qint64 id = metin.isEmpty() ? 0 : bulucu_(metin);
    if (id <= 0)
        id = secici_(metin, true, id_);
    secimYap(id);
}

void BagliKartAlani::listedenSec() { secimYap(secici_(QString(), false, id_)); }

bool BagliKartAlani::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == kod_ && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->modifiers() == Qt::NoModifier || k->modifiers() == Qt::KeypadModifier) {
            // Accepted, so that the key does not travel on to the card's Enter chain.
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                k->accept();
                koduBul();
                return true;
            }
            if (k->key() == Qt::Key_F2) {
                k->accept();
                listedenSec();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

namespace {

db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }

// The card of `tablo` whose `kodKolonu` is the typed code, compared in Turkish upper case as the
// pickers' search compares it ("b05" finds "B05"), the code as typed first, then the oldest;
// `kosul` narrows the cards as the field's picker does (its kind, active and centre lines).
qint64 kodluId(const QString& tablo, const QString& kodKolonu, const QString& kod, const QString& kosul = {},
               QVariantList params = {})
{
    db::Connection& c = firma();
    params.prepend(kod);
    params << kod;
    return c.scalar(QStringLiteral("SELECT ID from %1 where (%2) %3 ORDER BY CASE WHEN %4=? THEN 0 ELSE 1 END, ID LIMIT 1")
                        .arg(tablo, c.dialect().equalsIgnoreCaseTr(kodKolonu, QStringLiteral("?")), kosul, kodKolonu),
                    params, 0)
        .toLongLong();
}

} // namespace

BagliKartAlani* bankaAlani(QWidget* parent)
{
    return new BagliKartAlani(
        [](const QString& metin, bool otomatik, qint64 mevcut) { return sec_banka(metin, otomatik, mevcut); },
        [](const QString& kod) { return kodluId(QStringLiteral("bankatanim"), QStringLiteral("BANKAKOD"), kod); },
        [](qint64 id, QString& kod, QString& ad) {
            core::Tdata2& d = core::ClientContext::current()->data2;
            if (!d.bankatanimAc(id))
                return false;
            kod = d.bankatanim.text(QStringLiteral("BANKAKOD"));
            ad = d.bankatanim.text(QStringLiteral("BANKAISIM"));
            return true;
        },
        parent);
}

BagliKartAlani* bankaHesabiAlani(QWidget* parent)
{
    return new BagliKartAlani(
        [](const QString& metin, bool otomatik, qint64 mevcut) { return sec_bankahesabi(metin, otomatik, false, mevcut); },
        [](const QString& kod) {
            return kodluId(QStringLiteral("chtanim"), QStringLiteral("CHKOD"), kod,
                           QStringLiteral("and CHMUSTERITIP=? and AKTIF=1 ") + core::smKosulu(QString()),
                           {hesapTipiMetni(HesapTuru::BankaHesabi)});
        },
        [](qint64 id, QString& kod, QString& ad) {
            db::Dataset d;
            if (!firma().query(QStringLiteral("SELECT CHKOD,CHUNVAN from chtanim where ID=?"), d, {id}) || d.isEmpty())
                return false;
            d.first();
            kod = d.text(QStringLiteral("CHKOD"));
            ad = d.text(QStringLiteral("CHUNVAN"));
            return true;
        },
        parent);
}

} // namespace accounts
