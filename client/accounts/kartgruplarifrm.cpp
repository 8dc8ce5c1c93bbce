// The window of an account's groups.
#include "accounts/kartgruplarifrm.h"

#include "accounts/card_memberships.h"

#include "grid/column_def.h"

#include "bind_scm.h"
#include "client_context.h"
#include "db_error.h"
#include "u_sec.h"
#include "u_yetki.h"
#include "yerel_dialog_sonuclari.h"

#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace accounts {
namespace {

// Shows the groups an account belongs to and lets the user add it to a group or take it out.
// gruplariGoster loads the card and its list, then runs the dialog; the two menu actions write
// through CardMemberships. After a successful change listele reads the list again, so the grid
// shows the stored memberships. kartId_, set in hazirla, is the card all these steps work on.
QString s(const char* t) { return QString::fromUtf8(t); }

db::Connection& firma() { return core::ClientContext::current()->data.FirmaConnection; }

} // namespace

Tkartgruplarifrm::Tkartgruplarifrm(QWidget* parent)
    : core::YerelDialog("kartgruplarifrm", s("Bağlı Gruplar"), false, parent)
{
    grupSecici = [] { return sec_grup(0, {}, false, false); };
    kartLabel = new QLabel(this);
    QFont kalin = kartLabel->font();
    kalin.setBold(true);
    kartLabel->setFont(kalin);
    model_ = new grid::GridModel(this);
    model_->setColumns({grid::column("KOD", "Kod", 110), grid::column("ISIM", "İsim", 240)});
    grid = new grid::GridView(this);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setGridModel(model_);
    grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Being a child of the viewport, the label lies over the empty grid area.
    bosLabel = new QLabel(QStringLiteral("<Listelenecek Veri Yok>"), grid->viewport());
    // The angle brackets could otherwise be taken for a rich text tag and the words would not be
    // shown.
    bosLabel->setTextFormat(Qt::PlainText);
    bosLabel->move(8, 8);
    popup = new QMenu(this);
    ekleAction = popup->addAction(QStringLiteral("Gruba Ekle"));
    cikarAction = popup->addAction(s("Gruptan Çıkar"));
    kapatButon = new QPushButton(QStringLiteral("Kapat [Esc]"), this);
    auto* alt = new QHBoxLayout;
    alt->addWidget(new QLabel(s("* Grup İşlemleri İçin Listeye Sağ Tıklayın"), this));
    alt->addStretch(1);
    alt->addWidget(kapatButon);
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(kartLabel);
    ana->addWidget(grid, 1);
    ana->addLayout(alt);
    resize(400, 300);

    connect(grid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& yer) { popup->popup(grid->viewport()->mapToGlobal(yer)); });
    connect(ekleAction, &QAction::triggered, this, &Tkartgruplarifrm::grubaEkle);
    connect(cikarAction, &QAction::triggered, this, &Tkartgruplarifrm::gruptanCikar);
    connect(kapatButon, &QPushButton::clicked, this, [this] { done(core::kIptal); });
}

void Tkartgruplarifrm::gruplariGoster(int tur, qint64 kartId)
{
    // Must come before calistir, which takes the card's text from the label filled here.
    hazirla(tur, kartId);
    calistir("kartgruplari", kartLabel->text());
}

void Tkartgruplarifrm::hazirla(int, qint64 kartId)
{
    // Set before listele, which reads the groups of kartId_.
    kartId_ = kartId;
    db::Dataset kart;
    firma().query(QStringLiteral("SELECT CHKOD,CHUNVAN from chtanim where ID=?"), kart, {kartId});
    kartLabel->setText(u'[' + kart.text(QStringLiteral("CHKOD")) + QStringLiteral("] ") + kart.text(QStringLiteral("CHUNVAN")));
    listele(0);
}

// Reloads the list and selects guncelGrup; if that group is not in it, the first row is selected.
void Tkartgruplarifrm::listele(qint64 guncelGrup)
{
    // The model points at gruplar_, so it is let go before the data is replaced.
    model_->setDataset(nullptr);
    try {
        gruplar_ = CardMemberships(firma()).gruplar(kartId_);
    } catch (const core::DbError& e) {
        // After an error the list is emptied, so rows of an earlier read do not stay on screen.
        gruplar_ = db::Dataset();
        scm_mesaj_kritikdur(e.message());
    }
    model_->setDataset(&gruplar_);
    bosLabel->setVisible(gruplar_.isEmpty());
    int satir = 0;
    for (int i = 0; i < gruplar_.allRows().size(); ++i)
        if (db::Dataset::toInteger(gruplar_.allRows()[i].value(0)) == guncelGrup)
            satir = i;
    if (!gruplar_.isEmpty())
        grid->setCurrentSourceRow(satir);
}

void Tkartgruplarifrm::grubaEkle()
{
    if (!core::yetki_kartduzeltme(QStringLiteral("GRUPTANIM")))
        return;
    const qint64 grupId = grupSecici();
    if (grupId <= 0)
        return;
    scm_bekleme_goster();
    try {
        // false means the card was already in the group, which is reported as a message of its own
        // and not as a database error.
        const bool eklendi = CardMemberships(firma()).ekle(kartId_, grupId);
        scm_bekleme_kapat();
        if (!eklendi) {
            scm_mesaj_kritikdur(QStringLiteral("Cari Kart Zaten Seçilen Grupta"));
            return;
        }
    } catch (const core::DbError& e) {
        scm_bekleme_kapat();
        scm_mesaj_kritikdur(e.message());
        return;
    }
    // Passing the new id makes the added group the selected row.
    listele(grupId);
    scm_mesaj2_tamam(QStringLiteral("Cari Kart Gruba Eklendi"), 1, this);
}

void Tkartgruplarifrm::gruptanCikar()
{
    const int satir = grid->currentSourceRow();
    if (satir < 0) {
        scm_mesaj_kritikdur(s("Giriş Seçilmedi ya da Liste Boş"));
        return;
    }
    // The right is checked before the question, so a user without it is not asked to confirm.
    if (!core::yetki_kartduzeltme(QStringLiteral("GRUPTANIM")) ||
        !scm_onay(s("Cari Kart Gruptan Kaldırılacak, Onaylıyor musunuz?")))
        return;
    try {
        // The source row indexes gruplar_ directly, so the id must be read before listele replaces
        // the data.
        CardMemberships(firma()).cikar(kartId_, db::Dataset::toInteger(gruplar_.allRows()[satir].value(0)));
    } catch (const core::DbError& e) {
        scm_mesaj_kritikdur(e.message());
        return;
    }
    listele(0);
    scm_mesaj2_tamam(QStringLiteral("Cari Kart Gruptan Silindi"), 1, this);
}

} // namespace accounts
