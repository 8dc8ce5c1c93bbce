// The seam loop of the library's windows (scripted answers fill fields and press buttons) and
// the Enter/Esc field stepping the forms share.
#include "lgn_form.h"

#include "ui/dialog_seam.h"

#include <QAbstractButton>
#include <QApplication>
#include <QThread>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QBoxLayout>
#include <QRadioButton>
#include <QTableWidget>

namespace lgn {

namespace {

QPointer<QWidget>& owner()
{
    static QPointer<QWidget> window;
    return window;
}

constexpr int kMaxScriptedRounds = 1000;

} // namespace

void setOwnerWindow(QWidget* window) { owner() = window; }

bool windowsAvailable()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return qobject_cast<const QApplication*>(app) && QThread::currentThread() == app->thread();
}
QWidget* ownerWindow() { return owner().data(); }

LgnForm::LgnForm(const QString& caption) : QDialog(ownerWindow())
{
    setWindowTitle(caption);
    setModal(true);
}

int LgnForm::runModal()
{
    closed_ = false;
    for (int round = 0; round < kMaxScriptedRounds; ++round) {
        ui::DialogAnswer answer;
        if (!ui::DialogSeam::instance().intercept({seamKind(), windowTitle(), seamText()}, &answer))
            return exec();
        if (answer.useDefault) {
            reject();
        } else {
            fillFields(answer.value.toMap());
            press(answer.result);
        }
        if (closed_)
            return result();
    }
    reject();
    return result();
}

void LgnForm::done(int result)
{
    closed_ = true;
    QDialog::done(result);
}

void LgnForm::setButtonResult(QAbstractButton* button, int result)
{
    button->setProperty("seamResult", result);
}

QPushButton* LgnForm::addButton(QBoxLayout* row, const QString& caption, const char* name, int result)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    setButtonResult(button, result);
    row->addWidget(button);
    return button;
}

QTableWidget* LgnForm::addGrid(const char* name, int rows, const QStringList& headers)
{
    auto* grid = new QTableWidget(rows, int(headers.size()), this);
    grid->setObjectName(QLatin1String(name));
    grid->setHorizontalHeaderLabels(headers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    return grid;
}

void LgnForm::press(int result)
{
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        if (button->property("seamResult").isValid() && button->property("seamResult").toInt() == result) {
            if (button->isEnabled())
                button->click();
            return;
        }
    }
    done(result);
}

void LgnForm::fillFields(const QVariantMap& values)
{
    // Lists first (a firm choice refills the year list), then texts, grids, and the ticks last,
    // since editing a text may untick a box.
    auto each = [&](auto apply) {
        for (auto it = values.begin(); it != values.end(); ++it)
            if (QWidget* w = findChild<QWidget*>(it.key()))
                apply(w, it.value());
    };
    each([](QWidget* w, const QVariant& v) {
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            if (v.typeId() == QMetaType::Int)
                combo->setCurrentIndex(v.toInt());
            else if (combo->isEditable())
                combo->setEditText(v.toString());
            else
                combo->setCurrentIndex(combo->findText(v.toString()));
        }
    });
    each([](QWidget* w, const QVariant& v) {
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            edit->setText(v.toString());
    });
    each([](QWidget* w, const QVariant& v) {
        if (auto* table = qobject_cast<QTableWidget*>(w))
            table->selectRow(v.toInt());
    });
    each([](QWidget* w, const QVariant& v) {
        if (auto* box = qobject_cast<QAbstractButton*>(w); box && box->isCheckable())
            box->setChecked(v.toBool());
    });
}

void LgnForm::setFieldChain(const QList<QWidget*>& chain, QAbstractButton* enterButton,
                            QAbstractButton* escButton)
{
    for (const QPointer<QWidget>& w : chain_)
        if (w)
            w->removeEventFilter(this);
    chain_.clear();
    for (QWidget* w : chain) {
        chain_.append(w);
        w->installEventFilter(this);
    }
    enterButton_ = enterButton;
    escButton_ = escButton;
}

QWidget* LgnForm::nextInChain(int from, int step) const
{
    for (int i = from + step; i >= 0 && i < chain_.size(); i += step)
        if (chain_.at(i) && chain_.at(i)->isEnabled() && !chain_.at(i)->isHidden())
            return chain_.at(i);
    return nullptr;
}

bool LgnForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    const int at = chain_.indexOf(widget);
    if (at < 0)
        return QDialog::eventFilter(watched, event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (handleEnter(widget))
            return true;
        if (QWidget* next = nextInChain(at, 1))
            next->setFocus();
        else if (enterButton_)
            enterButton_->click();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        if (QWidget* previous = nextInChain(at, -1))
            previous->setFocus();
        else if (escButton_)
            escButton_->click();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace lgn
