// The client's shortcut-hint panel, laid out label by label: keys in red bold at left 8, texts
// after the widest key, 15 pixels a line, entries read up to the first empty one. The panel's
// shell (sky blue, letting clicks through) and its place beside the control are ui's.
#include "kisayol.h"

#include "ui/shortcut_hint.h"

#include "u_genel_metin.h"

#include <QFont>
#include <QLabel>
#include <QWidget>

namespace core {
namespace {

QLabel* etiket(const QString& metin, bool anahtar, QWidget* panel, int ust)
{
    auto* l = new QLabel(metin, panel);
    QFont f(QStringLiteral("Arial"), 8);
    f.setBold(anahtar);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, anahtar ? Qt::red : Qt::black);
    l->setPalette(p);
    l->adjustSize();
    l->move(anahtar ? 8 : 0, ust);
    return l;
}

} // namespace

QString kisayol_parca(const QString& metin, int n, const QString& ayirac) { return metin_parca(metin, n, ayirac); }

void kisayol_goster(QPointer<QWidget>& panel, QWidget* kontrol, QWidget* kap, int yerlesim, const QString& kisayollar,
                    QWidget* form)
{
    delete panel.data();
    panel.clear();
    auto* p = new QWidget(kap);
    p->setObjectName(QStringLiteral("kisayolpanel"));
    p->hide();
    ui::prepareHintPanel(p);
    int k = 0, g = 0, satir = 0;
    QList<QLabel*> aciklamalar;
    for (int i = 1;; ++i) {
        const QString girdi = kisayol_parca(kisayollar, i, QStringLiteral("|"));
        if (girdi.isEmpty())
            break;
        const int ust = (i - 1) * 15 + 3;
        QLabel* anahtar = etiket(u'[' + kisayol_parca(girdi, 1, QStringLiteral("/")) + u']', true, p, ust);
        QLabel* aciklama = etiket(kisayol_parca(girdi, 2, QStringLiteral("/")), false, p, ust);
        k = std::max(k, anahtar->width());
        g = std::max(g, aciklama->width());
        aciklamalar << aciklama;
        ++satir;
    }
    for (QLabel* a : aciklamalar)
        a->move(k + 30, a->y());
    p->resize(k + g + 58, satir * 15 + 6);
    // Beside the control inside the window, leaving the control, the next field and the buttons
    // free (the form is where the control's window lies, the container holds the panel).
    Q_UNUSED(form);
    ui::showHintPanel(panel, p, kontrol, kap, ui::HintPlacement(qBound(0, yerlesim, 2)));
}

void kisayol_gizle(QPointer<QWidget>& panel) { ui::kisayol_gizle(panel); }

} // namespace core
