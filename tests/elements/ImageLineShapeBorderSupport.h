#pragma once

#include "label/WdLabel.h"
#include "document/file/DzXML.h"
#include "document/file/WdXML.h"
#include "context/MenuHelper.h"
#include "printer/ConsumableInfo.h"
#include "support/TestEnv.h"

#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// Shared set-up of the image, line, shape and border element tests: a fresh
// documents folder and an edited label of a chosen size.
class GraphicsElementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        home = TestEnv::freshHome();
        useLabel(60, 40);
    }
    void TearDown() override { MenuHelper::shared().setEditLabel(nullptr); }

    void useLabel(double width, double height, bool printHorizontal = false)
    {
        MenuHelper::shared().setEditLabel(nullptr);
        label = WdLabel::initWithName(QStringLiteral("N"), QStringLiteral("S"), width, height, 0, 0,
                                      printHorizontal);
        MenuHelper::shared().setEditLabel(label.get());
    }

    // Loads a label-roll record whose print colour code is `code`.
    void useRoll(quint64 code)
    {
        auto roll = std::make_shared<ConsumableInfo>();
        roll->setConsumableContentColor(code);
        label->setConsumableInfo(roll);
    }

    static DzXMLElement::Ptr parse(const QString &xml)
    {
        DzXML parser;
        return parser.elementWithData(xml.toUtf8());
    }

    static QString xmlOf(const WdObject &element) { return WdXML::XMLWithObject(*element.info()); }

    // The text of the first child element of that name, or nullopt when the
    // record has none.
    static std::optional<QString> fieldOf(const QString &xml, const QString &name)
    {
        const QRegularExpression re(QStringLiteral("<%1>(.*?)</%1>").arg(QRegularExpression::escape(name)),
                                    QRegularExpression::DotMatchesEverythingOption);
        const QRegularExpressionMatch m = re.match(xml);
        if (!m.hasMatch())
            return std::nullopt;
        return m.captured(1);
    }

    // A record of the given element name with the children written as given.
    static QString record(const QString &name, const QString &children)
    {
        return QStringLiteral("<%1>%2</%1>").arg(name, children);
    }

    QString home;
    std::unique_ptr<WdLabel> label;
};
