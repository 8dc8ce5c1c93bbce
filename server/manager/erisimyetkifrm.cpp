// The load asks each distinct firm and user once (not once per rule); the names are not judged,
// so a firm or user the service no longer knows shows an empty name. The load words "W2"
// "Service Tanınmıyor", the save "Servis Tanınmıyor".
#include "erisimyetkifrm.h"

#include "admin_channel.h"
#include "admin_records.h"
#include "changed_since_read.h"
#include "erisimyetkikuralfrm.h"
#include "library_wrappers.h"
#include "list_grid.h"
#include "mainfrm.h"
#include "manager_form.h"
#include "serverfrm.h"
#include "window_keys.h"
#include "grid/grid_model.h"
#include "grid/grid_view.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QHash>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace manager {
namespace {

// Edits the service's access rules as a table in memory and sends them back as one command.
// listeAc splits the reply into rows, asking for the firm and user names on the way; the add and
// edit actions run the rule dialog and pass it to satirYaz; kaydetClick sends the text that
// yetkiListesiMetni makes of the whole table. Edits stay local until that save. asRead_ links load
// and save: it holds the service's last answer, against which the save checks for changes made
// elsewhere.
const QString kAll = QStringLiteral("<Tümü>");
// Marks "applies to all" in the columns KULLANICIID, IP and MAC. In the command the user keeps
// this "-1", while IP and MAC are sent empty.
const QString kNone = QStringLiteral("-1");

// ruleRow lists its values in exactly this order and satirYaz pairs the two by index, so a field
// added or moved here must be added or moved there too.
const QStringList kFields{QStringLiteral("ID"),    QStringLiteral("FIRMAID"), QStringLiteral("FIRMAISIM"),
                          QStringLiteral("KULLANICIID"), QStringLiteral("KULLANICIISIM"), QStringLiteral("IP"),
                          QStringLiteral("MAC"),   QStringLiteral("ISLEM"),   QStringLiteral("ISLEMA"),
                          QStringLiteral("AKTIF"), QStringLiteral("AKTIFA"),  QStringLiteral("IPA"),
                          QStringLiteral("MACA")};

// The rule grid's cell styles: "all" values in silver italic, the action bold red or green.
class RuleGridModel : public grid::GridModel {
public:
    using grid::GridModel::GridModel;

    // Styles only the font and the text colour; other roles go to the base class. The view's row
    // and column are first mapped to the table's row and the column definition, as the shown
    // positions need not be those of the source.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::FontRole && role != Qt::ForegroundRole)
            return grid::GridModel::data(index, role);
        const int row = sourceRow(index.row());
        const QString field = columns().value(defColumnOf(index.column())).field;
        QFont font(QStringLiteral("Arial"));
        // The "all" style is decided by the column that holds the raw value, not by the shown
        // text, so a user whose name happens to read like kAll is not styled as one.
        const QString hidden = field == QStringLiteral("KULLANICIISIM") ? QStringLiteral("KULLANICIID")
                               : field == QStringLiteral("IPA")         ? QStringLiteral("IP")
                               : field == QStringLiteral("MACA")        ? QStringLiteral("MAC")
                                                                        : QString();
        if (!hidden.isEmpty() && text(row, hidden) == kNone) {
            font.setItalic(true);
            return role == Qt::FontRole ? QVariant(font) : QVariant(QColor(Qt::gray));
        }
        if (field == QStringLiteral("ISLEMA")) {
            font.setBold(true);
            // Any value but "0" counts as a refusal, the same reading ruleText uses when it writes
            // the rule.
            const bool refuse = text(row, QStringLiteral("ISLEM")) != QStringLiteral("0");
            return role == Qt::FontRole ? QVariant(font) : QVariant(QColor(refuse ? Qt::red : Qt::darkGreen));
        }
        if (role == Qt::FontRole) {
            font.setBold(field == QStringLiteral("ID"));
            return font;
        }
        return grid::GridModel::data(index, role);
    }
};

// One name per distinct ID and load: field `n` of the reply of "<word>|id".
class NameLookup {
public:
    NameLookup(QString word, int field) : word_(std::move(word)), field_(field) {}
    QString operator()(int id)
    {
        auto found = names_.constFind(id);
        if (found != names_.cend())
            return *found;
        const QString name = barField(komut(word_ + u'|' + QString::number(id)), field_);
        // An empty name is stored as well, so an ID without a name costs one request per load, not
        // one per rule.
        names_.insert(id, name);
        return name;
    }

private:
    QString word_;
    int field_;
    QHash<int, QString> names_;
};

// Writes one rule in the field order the load reads back, fields 3 to 8 being firm, user, IP, MAC,
// refusal and active. Rule 2 for firm 5, all users, all addresses, allowed and active becomes
// "VELTSERVERYETKI|2|5|-1|||0|1|$".
QString ruleText(int n, const db::Dataset::Row& r, const db::Dataset& t)
{
    const auto v = [&](const char* f) { return db::Dataset::toText(r.at(t.fieldIndex(QLatin1String(f)))); };
    const auto unlessAll = [&](const char* f) { return v(f) == kNone ? QString() : v(f); };
    const bool refuse = db::Dataset::toInteger(r.at(t.fieldIndex(QStringLiteral("ISLEM")))) != 0;
    const bool active = db::Dataset::toBoolean(r.at(t.fieldIndex(QStringLiteral("AKTIF"))));
    return QStringList{QStringLiteral("VELTSERVERYETKI"), QString::number(n), v("FIRMAID"), v("KULLANICIID"),
                       unlessAll("IP"), unlessAll("MAC"), refuse ? QStringLiteral("1") : QStringLiteral("0"),
                       active ? QStringLiteral("1") : QStringLiteral("0")}
               .join(u'|')
           + QStringLiteral("|$");
}

// Loaded rows and dialog rows both come from here, so the shown texts (ISLEMA, AKTIFA, IPA, MACA)
// always agree with the raw values beside them.
QVariantList ruleRow(int id, int firmId, const QString& firm, int userId, const QString& user, const QString& ip,
                     const QString& mac, bool refuse, bool active)
{
    return {id, firmId, firm, userId, user, ip, mac, refuse ? 1 : 0,
            refuse ? QStringLiteral("Engelle") : QStringLiteral("İzin Ver"), active,
            active ? QStringLiteral("Aktif") : QStringLiteral("Pasif"), ip == kNone ? kAll : ip, mac == kNone ? kAll : mac};
}

} // namespace

Terisimyetkifrm::Terisimyetkifrm(QWidget* parent) : QWidget(parent, Qt::Window), table(kFields)
{
    QVBoxLayout* layout = setUpWindow(this, "erisimyetkifrm", QStringLiteral("Erişim Yetkileri"),
                                      QStringLiteral("Giriş Yetki Kuralları"));
    model_ = new RuleGridModel(this);
    model_->setColumns({listColumn("ID", QStringLiteral("#"), 30, true), listColumn("FIRMAISIM", QStringLiteral("Firma"), 150),
                        listColumn("KULLANICIISIM", QStringLiteral("Kullanıcı"), 110), listColumn("IPA", QStringLiteral("IPA"), 100),
                        listColumn("MACA", QStringLiteral("MAC"), 120), listColumn("ISLEMA", QStringLiteral("İşlem"), 70, true),
                        listColumn("AKTIFA", QStringLiteral("Aktif"), 50)});
    model_->setDataset(&table);
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    mi_duzelt = PopupMenu1->addAction(QStringLiteral("Kuralı Düzelt"), this, &Terisimyetkifrm::kuralDuzeltClick);
    PopupMenu1->addAction(QStringLiteral("Kural Ekle"), this, &Terisimyetkifrm::kuralEkleClick);
    mi_ayrac = PopupMenu1->addSeparator();
    mi_sil = PopupMenu1->addAction(QStringLiteral("Kuralı Sil"), this, &Terisimyetkifrm::kuralSilClick);
    PopupMenu1->setDefaultAction(mi_duzelt);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &Terisimyetkifrm::menuHazirla);
    DBGrid1 = listGrid(model_, PopupMenu1, this);
    layout->addWidget(DBGrid1, 1);
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (table.recordCount() > 0)
            kuralDuzeltClick();
    });
    // Creates both buttons and stores them through the pointers, so the connections and the F5 key
    // have to come after it.
    layout->addLayout(acceptCloseRow(this, QStringLiteral("Kaydet [F5]"), "btn_kaydet", &btn_kaydet, &btn_kapat));
    connect(btn_kaydet, &QPushButton::clicked, this, &Terisimyetkifrm::kaydetClick);
    connect(btn_kapat, &QPushButton::clicked, this, &QWidget::close);
    installKeyButtons(this, {{Qt::Key_F5, btn_kaydet}});
    resize(700, 360);
}

// The window is disabled while the requests run, so nothing can be edited or saved on a
// half-filled table. After false the caller must not use the window again.
bool Terisimyetkifrm::listeAc()
{
    showInFront(this);
    setEnabled(false);
    bekleme_goster2(QStringLiteral("Alınıyor"));
    const QString reply = komut(QStringLiteral("YETKILISTESIVER"));
    const QString failure = channelMessage(reply, QStringLiteral("Service Tanınmıyor"));
    if (!failure.isEmpty()) {
        bekleme_kapat();
        setEnabled(true);
        mesaj_kritikdur(failure);
        close();
        return false;
    }
    // Kept whole and unparsed, since the save compares complete answers; a failed reply never gets
    // here.
    asRead_ = reply;
    table.clear();
    // Both lookups live for this load only, so a later load asks for the names afresh.
    NameLookup firmName(QStringLiteral("FIRMAVER"), 9);
    NameLookup userName(QStringLiteral("KULLANICIVER"), 4);
    const QStringList rules = dollarItems(reply);
    for (int k = 1; k <= rules.size(); ++k) {
        const auto f = [&](int i) { return barField(rules.at(k - 1), i); };
        const int firmId = wholeNumber(f(3), 0);
        const int userId = wholeNumber(f(4), 0);
        // Only a positive ID names a user; 0 or -1 becomes a rule for all users, stored as -1 and
        // shown as kAll without a request.
        const bool someone = userId > 0;
        const QString firm = firmName(firmId); // the firm is asked before the user, as each rule is read
        const QString user = someone ? userName(userId) : kAll;
        // An empty IP or MAC becomes "-1", the reverse of what ruleText does. Only "1" reads as
        // refused or active; other text reads as allowed or passive.
        table.append(ruleRow(k, firmId, firm, someone ? userId : -1, user,
                             f(5).isEmpty() ? kNone : f(5), f(6).isEmpty() ? kNone : f(6), f(7) == QStringLiteral("1"),
                             f(8) == QStringLiteral("1")));
    }
    showTable(0);
    raise();
    bekleme_kapat();
    setEnabled(true);
    return true;
}

void Terisimyetkifrm::showTable(int currentRow) { showRows(model_, DBGrid1, table, currentRow); }

void Terisimyetkifrm::menuHazirla()
{
    // On an empty table only "Kural Ekle" remains in the menu.
    const bool rows = table.recordCount() > 0;
    for (QAction* a : {mi_duzelt, mi_ayrac, mi_sil})
        a->setVisible(rows);
}

void Terisimyetkifrm::satirYaz(int row, const Terisimyetkikuralfrm& d)
{
    const bool someone = d.rb_kullanici->isChecked();
    // The two lists run in opposite directions: index 1 of cb_islem is the refusal, index 0 of
    // cb_aktif is the active state. The ID of 0 is a placeholder that the callers replace through
    // siraNoYaz.
    const QVariantList values = ruleRow(0, d.firmId(), d.e_firma->text(), someone ? d.userId() : -1,
                                        someone ? d.e_kullanici->text() : kAll, d.ipText(), d.macText(),
                                        d.cb_islem->currentIndex() == 1, d.cb_aktif->currentIndex() == 0);
    if (row < 0) {
        table.append(values);
        row = table.recordCount() - 1;
    }
    // setValue writes to the current row, so the table is moved first. The loop starts at 1 to
    // leave the ID of an edited row as it is.
    table.moveTo(row);
    for (int i = 1; i < kFields.size(); ++i)
        table.setValue(kFields.at(i), values.at(i));
    showTable(row);
}

void Terisimyetkifrm::kuralEkleClick()
{
    Terisimyetkikuralfrm dialog(this);
    // A new rule starts without a firm, for all users and addresses, allowed and active.
    if (!dialog.kuralSor(-1, -1, kNone, kNone, true, true))
        return;
    satirYaz(-1, dialog);
    siraNoYaz();
}

void Terisimyetkifrm::kuralDuzeltClick()
{
    const int row = rowToEdit(DBGrid1, table);
    if (row < 0)
        return;
    Terisimyetkikuralfrm dialog(this);
    // The dialog asks for "allow" while ISLEM stores the refusal, hence the comparison with 0.
    if (!dialog.kuralSor(int(table.integer(QStringLiteral("FIRMAID"))), int(table.integer(QStringLiteral("KULLANICIID"))),
                         table.text(QStringLiteral("IP")), table.text(QStringLiteral("MAC")),
                         table.integer(QStringLiteral("ISLEM")) == 0, table.boolean(QStringLiteral("AKTIF"))))
        return;
    satirYaz(row, dialog);
    siraNoYaz();
}

void Terisimyetkifrm::kuralSilClick()
{
    if (deleteAskedRow(model_, DBGrid1, table, QStringLiteral("Kural Silinecek. Onaylıyor musunuz?")))
        siraNoYaz();
}

void Terisimyetkifrm::siraNoYaz() { renumberShown(model_, DBGrid1, table, QStringLiteral("ID")); }

// Goes through the rows of the table, not those of the grid, and numbers them itself, so the ID
// column plays no part. An empty table gives "YETKILISTESIYAZ$" alone.
QString Terisimyetkifrm::yetkiListesiMetni() const
{
    QString out = QStringLiteral("YETKILISTESIYAZ$");
    int n = 0;
    for (const db::Dataset::Row& r : table.allRows())
        out += ruleText(++n, r, table);
    return out;
}

void Terisimyetkifrm::kaydetClick()
{
    // False stands for a refused overwrite as well as for a failed check; both leave the table
    // unsaved. Without a stored answer there is nothing to compare and the save goes ahead.
    if (asRead_ && !mayOverwrite(QStringLiteral("YETKILISTESIVER"), *asRead_, listChangedQuestion()))
        return;
    const int current = DBGrid1->currentSourceRow();
    bekleme_goster();
    const QString reply = komut(yetkiListesiMetni());
    showTable(current);
    bekleme_kapat();
    if (channelFailed(reply))
        return;
    // The service answers the number of rules it stored; a list it could not write is answered
    // with an empty line, and the table stays for another try.
    if (wholeNumber(reply, -1) < 0) {
        mesaj_kritikdur(QStringLiteral("Yetki Listesi Güncellenemedi!"));
        return;
    }
    // The list is read again because the comparison needs the service's own answer, not the text
    // sent; with the old answer kept, the next save here would take this one for someone else's
    // change. If the reading fails, asRead_ is emptied and the next save skips the comparison.
    const QString stored = komut(QStringLiteral("YETKILISTESIVER"));
    asRead_ = channelMessage(stored).isEmpty() ? std::optional<QString>(stored) : std::nullopt;
    mesaj_tamam(QStringLiteral("Yetki Listesi Güncellendi"));
}

} // namespace manager
