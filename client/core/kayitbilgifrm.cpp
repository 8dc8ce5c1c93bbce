// "Kayıt Bilgileri": creator and last change of one row, read with one query on genelsql.
#include "kayitbilgifrm.h"

#include "client_context.h"
#include "formlar.h"
#include "mesajfrm.h"
#include "yerel_dialog_sonuclari.h"

#include "db/connection.h"
#include "ui/scripted_form.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace core {
namespace {

// Shows who created and last changed one table row, in a box whose single instance is kept between
// calls. kayitBilgiGoster has doldur run the query and fill the four read-only fields, then shows
// the box; when the row is not found it shows an error message instead and the fields keep their
// earlier texts. The query object is the client's shared genelsql, so doldur sets its text and
// parameters anew and closes it after reading.
QLineEdit* salt(QWidget* sahip)
{
    auto* e = new QLineEdit(sahip);
    e->setReadOnly(true);
    return e;
}

// Builds one titled group of user and time. The fields are created by the caller, which keeps the
// pointers for doldur; adding them to the layout makes the group box their parent.
QGroupBox* grup(const QString& baslik, QLineEdit* kim, QLineEdit* ne, QWidget* sahip)
{
    auto* g = new QGroupBox(baslik, sahip);
    auto* l = new QGridLayout(g);
    l->addWidget(new QLabel(QStringLiteral("Kullanıcı"), g), 0, 0);
    l->addWidget(kim, 0, 1);
    l->addWidget(new QLabel(QStringLiteral("Tarih/Saat"), g), 1, 0);
    l->addWidget(ne, 1, 1);
    return g;
}

} // namespace

Tkayitbilgifrm::Tkayitbilgifrm(QWidget* parent)
    : YerelDialog("kayitbilgifrm", QStringLiteral("Kayıt Bilgileri"), false, parent)
{
    auto* kok = new QVBoxLayout(this);
    kaydeden = salt(this);
    kayitZamani = salt(this);
    degistiren = salt(this);
    degisimZamani = salt(this);
    kok->addWidget(grup(QStringLiteral("Kayıt"), kaydeden, kayitZamani, this));
    kok->addWidget(grup(QStringLiteral("Değiştirme"), degistiren, degisimZamani, this));
    tamamButon = new QPushButton(QStringLiteral("Tamam"), this);
    connect(tamamButon, &QPushButton::clicked, this, [this] { done(kTamam); });
    ui::setButtonResult(tamamButon, kTamam);
    kok->addWidget(tamamButon, 0, Qt::AlignRight);
    resize(320, 200);
}

bool Tkayitbilgifrm::doldur(const QString& tablo, qint64 id)
{
    Query& q = ClientContext::current()->data.genelsql;
    // Tables without the change columns (warehouse cards) read them as empty instead of failing.
    db::Connection& c = q.connection();
    // Decides both halves of the statement: without the column, the names are selected as NULL and
    // D is the constant 0, so the reading code below finds the same columns either way. DKULLANICI
    // stands for the pair; DTARIHSAAT is not checked on its own.
    const bool degisimVar = c.columnExists(tablo, QStringLiteral("DKULLANICI"));
    q.SQL = QStringList{QStringLiteral("SELECT"),
                        QStringLiteral("KKULLANICI,KTARIHSAAT,") +
                            (degisimVar ? QStringLiteral("DKULLANICI,DTARIHSAAT,") : QStringLiteral("NULL AS DKULLANICI,NULL AS DTARIHSAAT,")),
                        QStringLiteral("CASE"), QStringLiteral("WHEN KTARIHSAAT IS NULL THEN 0"),
                        QStringLiteral("WHEN KTARIHSAAT IS NOT NULL THEN 1"), QStringLiteral("END AS K,")};
    if (degisimVar)
        q.SQL << QStringLiteral("CASE") << QStringLiteral("WHEN DTARIHSAAT IS NULL THEN 0")
              << QStringLiteral("WHEN DTARIHSAAT IS NOT NULL THEN 1") << QStringLiteral("END AS D");
    else
        q.SQL << QStringLiteral("0 AS D");
    // A table name cannot be a bound parameter, so tablo is joined into the text; the id is bound.
    q.SQL << QStringLiteral("from ") + tablo + QStringLiteral(" where ID=?");
    q.params = {id};
    q.open();
    const bool var = !q.isEmpty();
    if (var) {
        // K and D tell whether the creation and change times are set. With K=1 and D=0 the creator
        // and time appear and the change fields are emptied.
        const bool k = q.integer(QStringLiteral("K")) == 1;
        const bool d = q.integer(QStringLiteral("D")) == 1;
        const auto zaman = [&q](const char* alan) {
            return q.dateTime(QLatin1String(alan)).toString(QStringLiteral("dd.MM.yyyy hh:mm:ss"));
        };
        // The time decides, not the user column: with K=0 the creator reads "Bilinmiyor" even if
        // KKULLANICI holds a name.
        kaydeden->setText(k ? q.text(QStringLiteral("KKULLANICI")) : QStringLiteral("Bilinmiyor"));
        kayitZamani->setText(k ? zaman("KTARIHSAAT") : QString());
        degistiren->setText(d ? q.text(QStringLiteral("DKULLANICI")) : QString());
        degisimZamani->setText(d ? zaman("DTARIHSAAT") : QString());
    }
    q.close();
    return var;
}

bool Tkayitbilgifrm::kayitBilgiGoster(const QString& tablo, qint64 id)
{
    if (!doldur(tablo, id)) {
        mesajfrm().basarisizGoster(QStringLiteral("Kayıt bilgilerine ulaşılamıyor"));
        return false;
    }
    // The field texts are passed along too, so doldur must have filled them first.
    calistir(yerel::kayitbilgi, tablo,
             {kaydeden->text(), kayitZamani->text(), degistiren->text(), degisimZamani->text()});
    return true;
}

Tkayitbilgifrm& kayitbilgifrm()
{
    // QPointer turns null when the box is deleted, so the next call creates a new one instead of
    // returning a dangling reference.
    static QPointer<Tkayitbilgifrm> kutu;
    if (!kutu)
        kutu = new Tkayitbilgifrm;
    return *kutu;
}

} // namespace core
