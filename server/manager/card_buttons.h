// The button row of the card windows (firm and user cards): "Kaydet [F5]", "Yeni [F8]", "Sil",
// "Kart Seç [F3]" and, apart on the right, "Kapat", wired to the card's slots of the same names.
#pragma once

#include "manager_form.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QWidget>

namespace manager {

template <class Card>
QWidget* cardButtonRow(Card* card)
{
    auto* row = new QWidget(card);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    card->kayitbuton = namedButton(QStringLiteral("Kaydet [F5]"), "kayitbuton", row);
    card->iptalbuton = namedButton(QStringLiteral("Yeni [F8]"), "iptalbuton", row);
    card->silbuton = namedButton(QStringLiteral("Sil"), "silbuton", row);
    card->kartsecbuton = namedButton(QStringLiteral("Kart Seç [F3]"), "kartsecbuton", row);
    card->kapatbuton = namedButton(QStringLiteral("Kapat"), "kapatbuton", row);
    QObject::connect(card->kayitbuton, &QPushButton::clicked, card, &Card::kayitbutonClick);
    QObject::connect(card->iptalbuton, &QPushButton::clicked, card, &Card::iptalbutonClick);
    QObject::connect(card->silbuton, &QPushButton::clicked, card, &Card::silbutonClick);
    QObject::connect(card->kartsecbuton, &QPushButton::clicked, card, &Card::kartsecbutonClick);
    QObject::connect(card->kapatbuton, &QPushButton::clicked, card, &QWidget::close);
    for (QPushButton* b : {card->kayitbuton, card->iptalbuton, card->silbuton, card->kartsecbuton})
        layout->addWidget(b);
    layout->addStretch(1);
    layout->addWidget(card->kapatbuton);
    return row;
}

} // namespace manager
