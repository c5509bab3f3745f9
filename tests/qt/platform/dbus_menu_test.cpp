// The menu as com.canonical.dbusmenu offers it, called as a host calls it but
// without a bus: the layout with its items in order, their properties, the
// choice of an item triggering its action, the errors for unknown items, and
// a new revision whenever the menu changes.
#include "qt/platform/dbus_menu.h"

#include <QAction>
#include <QDBusMetaType>
#include <QMenu>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace zelvar::platform {
namespace {

// Each test gets a new menu of text, separator, text, already exported. The tests reach the items
// by position, 0 to 2, so another item added here would shift their indexes.
class DBusMenuTest : public testing::Test {
protected:
    DBusMenuTest() {
        first = menu.addAction(QStringLiteral("Obnoviť"));
        menu.addSeparator();
        second = menu.addAction(QStringLiteral("O programe..."));
        exported.setMenu(&menu);
    }

    // GetLayout fills its last parameter and returns the revision, which this drops. A depth of -1
    // asks for all levels, an empty name list for all properties.
    DBusMenuLayoutItem layout(int parent = DBusMenu::kRootId, int depth = -1,
                              const QStringList& names = {}) {
        DBusMenuLayoutItem item;
        exported.GetLayout(parent, depth, names, item);
        return item;
    }

    // Finds the id by position, as the layout lists items in the order of menu.actions(),
    // separators and hidden ones included. The action must still be in the menu: for any other,
    // indexOf gives -1, which at() does not accept.
    int idOf(const QAction* action) {
        const QList<QAction*> actions = menu.actions();
        return layout().children.at(actions.indexOf(action)).id;
    }

    QMenu menu;
    QAction* first = nullptr;
    QAction* second = nullptr;
    // Declared after menu and so destroyed before it, which keeps the exported menu alive as long
    // as its exporter.
    DBusMenu exported;
};

TEST_F(DBusMenuTest, TheLayoutHasEveryItemInOrderUnderARootThatIsASubmenu) {
    const DBusMenuLayoutItem root = layout();
    EXPECT_EQ(root.id, 0);
    // Whole maps are compared here and below, so a property at its default, such as enabled being
    // true, must be left out altogether.
    EXPECT_EQ(root.properties,
              (QVariantMap{{QStringLiteral("children-display"), QStringLiteral("submenu")}}));
    ASSERT_EQ(root.children.size(), 3);
    EXPECT_EQ(root.children[0].properties,
              (QVariantMap{{QStringLiteral("label"), QStringLiteral("Obnoviť")}}));
    EXPECT_EQ(root.children[1].properties,
              (QVariantMap{{QStringLiteral("type"), QStringLiteral("separator")}}));
    EXPECT_EQ(root.children[2].properties,
              (QVariantMap{{QStringLiteral("label"), QStringLiteral("O programe...")}}));
    for (const DBusMenuLayoutItem& child : root.children) {
        EXPECT_NE(child.id, 0);
        EXPECT_TRUE(child.children.isEmpty());
    }
    // A host sends back ids from a layout it read earlier, so a second call has to give the same
    // ones.
    EXPECT_EQ(root.children[0].id, layout().children[0].id) << "ids stay";
}

TEST_F(DBusMenuTest, TheLayoutKeepsToTheDepthAndThePropertiesAskedFor) {
    EXPECT_TRUE(layout(0, 0).children.isEmpty());
    const DBusMenuLayoutItem labels = layout(0, -1, {QStringLiteral("label")});
    // The name filter reaches every level: the root has only children-display and the separator
    // only type, so both come out empty.
    EXPECT_TRUE(labels.properties.isEmpty());
    EXPECT_TRUE(labels.children[1].properties.isEmpty());
    EXPECT_EQ(labels.children[2].properties.value(QStringLiteral("label")),
              QStringLiteral("O programe..."));

    const DBusMenuLayoutItem one = layout(idOf(second));
    EXPECT_EQ(one.id, idOf(second));
    EXPECT_EQ(one.properties.value(QStringLiteral("label")), QStringLiteral("O programe..."));
}

TEST_F(DBusMenuTest, ADisabledOrHiddenItemSaysSoAndOnlyThen) {
    first->setEnabled(false);
    second->setVisible(false);
    const DBusMenuItemList items = exported.GetGroupProperties({idOf(first), idOf(second)}, {});
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].properties.value(QStringLiteral("enabled")), QVariant(false));
    EXPECT_FALSE(items[0].properties.contains(QStringLiteral("visible")));
    EXPECT_EQ(items[1].properties.value(QStringLiteral("visible")), QVariant(false));
    EXPECT_FALSE(items[1].properties.contains(QStringLiteral("enabled")));
    EXPECT_EQ(exported.GetProperty(idOf(first), QStringLiteral("label")).variant(),
              QVariant(QStringLiteral("Obnoviť")));
}

TEST_F(DBusMenuTest, AClickTriggersItsItemAloneAndOtherEventsNothing) {
    QSignalSpy firstTriggered(first, &QAction::triggered);
    QSignalSpy secondTriggered(second, &QAction::triggered);
    // The item is enabled here, so only the event's name can be what keeps it from triggering.
    for (const char* other : {"hovered", "opened", "closed"}) {
        exported.Event(idOf(second), QString::fromLatin1(other), QDBusVariant(0), 0);
    }
    EXPECT_EQ(secondTriggered.count(), 0);

    exported.Event(idOf(second), QStringLiteral("clicked"), QDBusVariant(0), 0);
    EXPECT_EQ(secondTriggered.count(), 1);
    EXPECT_EQ(firstTriggered.count(), 0);

    first->setEnabled(false);
    exported.Event(idOf(first), QStringLiteral("clicked"), QDBusVariant(0), 0);
    EXPECT_EQ(firstTriggered.count(), 0);
}

TEST_F(DBusMenuTest, AGroupOfEventsRunsTheKnownOnesAndNamesTheUnknown) {
    QSignalSpy secondTriggered(second, &QAction::triggered);
    const QList<int> errors =
        exported.EventGroup({{idOf(second), QStringLiteral("clicked"), QDBusVariant(0), 0},
                             {4711, QStringLiteral("clicked"), QDBusVariant(0), 0}});
    EXPECT_EQ(errors, QList<int>{4711});
    EXPECT_EQ(secondTriggered.count(), 1);

    QList<int> idErrors;
    EXPECT_TRUE(exported.AboutToShowGroup({0, idOf(first), 4712}, idErrors).isEmpty());
    EXPECT_EQ(idErrors, QList<int>{4712});
    EXPECT_FALSE(exported.AboutToShow(0));
}

TEST_F(DBusMenuTest, EveryChangeOfTheMenuGivesANewRevision) {
    QSignalSpy updates(&exported, &DBusMenu::LayoutUpdated);
    // Taken here because the fixture's setMenu has already run. Each of the three changes below
    // must add one and send one signal.
    const uint before = exported.revision();
    second->setText(QStringLiteral("Koniec"));
    menu.addAction(QStringLiteral("Aktivovať"));
    menu.removeAction(first);
    ASSERT_EQ(updates.count(), 3);
    EXPECT_EQ(updates.last().at(0).toUInt(), before + 3);
    EXPECT_EQ(updates.last().at(1).toInt(), 0);

    DBusMenuLayoutItem item;
    EXPECT_EQ(exported.GetLayout(0, -1, {}, item), before + 3);
    // Three items less the removed one plus the new one is three again; without first, the
    // separator moves to 0 and second from 2 to 1.
    ASSERT_EQ(item.children.size(), 3);
    EXPECT_EQ(item.children[1].properties.value(QStringLiteral("label")), QStringLiteral("Koniec"));
}

TEST_F(DBusMenuTest, WithoutAMenuOnlyTheRootIsThere) {
    exported.setMenu(nullptr);
    EXPECT_TRUE(layout().children.isEmpty());
    auto gone = std::make_unique<QMenu>();
    // Gives the menu something to show, so that the empty layout below cannot come from a menu
    // that was empty all along.
    gone->addAction(QStringLiteral("x"));
    exported.setMenu(gone.get());
    gone.reset();
    EXPECT_TRUE(layout().children.isEmpty());
}

TEST(DBusMenuLabel, QtMnemonicsBecomeUnderscores) {
    // A single & before a character turns into _, && into a plain &, and a literal _ is doubled.
    // Thus &_x gives _ for the mnemonic and __ for the character, ___x in all. An & at the end
    // marks no character and stays.
    const std::pair<const char*, const char*> cases[] = {
        {"Koniec", "Koniec"},       {"&Koniec", "_Koniec"},        {"Ko&niec", "Ko_niec"},
        {"A && B", "A & B"},        {"snake_case", "snake__case"}, {"&_x", "___x"},
        {"trailing&", "trailing&"},
    };
    for (const auto& [qt, dbus] : cases) {
        EXPECT_EQ(DBusMenu::labelOf(QString::fromUtf8(qt)), QString::fromUtf8(dbus)) << qt;
    }
}

TEST(DBusMenuTypes, TravelWithTheSignaturesHostsExpect) {
    // typeToSignature knows a custom type only once it is registered, so this call comes first.
    registerDBusMenuTypes();
    // Children travel as av, an array of variants, because a D-Bus signature cannot contain
    // itself.
    const std::pair<QMetaType, const char*> cases[] = {
        {QMetaType::fromType<DBusMenuLayoutItem>(), "(ia{sv}av)"},
        {QMetaType::fromType<DBusMenuItemList>(), "a(ia{sv})"},
        {QMetaType::fromType<DBusMenuItemKeysList>(), "a(ias)"},
        {QMetaType::fromType<DBusMenuEventList>(), "a(isvu)"},
    };
    for (const auto& [type, signature] : cases) {
        EXPECT_STREQ(QDBusMetaType::typeToSignature(type), signature) << type.name();
    }
}

}  // namespace
}  // namespace zelvar::platform
