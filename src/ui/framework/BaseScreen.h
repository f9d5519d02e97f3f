#pragma once
// What every base screen of the module shares: the tool bar across the top,
// the pop-up menu, key preview with the Enter-to-next rules, the creation and
// show hooks, retranslation on a language switch, and event handlers that run
// under the event guard.
//
// A screen derives from one of the named bases (TF_Single_Form5, TFilter5,
// TF_Consult_Form5, TF_DetailGrid5 ...), puts its controls into body() (or
// sets up a Designer form on it), adds tool bar buttons with addToolButton and
// menu items with addMenuItem, connects its handlers with connectGuarded and
// overrides the hooks it needs, calling the base's version first.

#include <QDialog>
#include <QStyle>

class QAbstractItemView;
class QAction;
class QFrame;
class QHBoxLayout;
class QKeyEvent;
class QMenu;
class QToolButton;

// Results of the module's modal screens (QDialog::result()). Closing a
// screen by its window button gives mrCancel.
enum ModalResult {
    mrCancel = QDialog::Rejected,
    mrOk = QDialog::Accepted,
    mrYes = 6,
    mrNo = 7,
};

// Puts a window in the middle of the free area of its screen.
void centreOnScreen(QWidget *window);
// Sizes a window to its contents, no smaller than minimum and no larger than
// nine tenths of its screen, and centres it.
void fitAndCentre(QWidget *window, QSize minimum);

class BaseScreen : public QDialog
{
    Q_OBJECT
public:
    explicit BaseScreen(QWidget *parent = nullptr);
    ~BaseScreen() override;

    // Whether the screen sees keys before its controls (FormKeyPress).
    bool KeyPreview() const { return m_keyPreview; }
    void setKeyPreview(bool on);

    // The area below the tool bar where a screen puts its controls.
    QWidget *body() const { return m_body; }

    // Runs the creation hook now if it has not run yet (it runs at the latest
    // when the screen is first shown).
    void ensureCreated();

    // The tool bar: Panel_ToolBar holds Panel_TopToolBar (with ToolBar1, the
    // buttons) and the Bevel_Panel line under it.
    QFrame *Panel_ToolBar = nullptr;
    QFrame *Panel_TopToolBar = nullptr;
    QWidget *ToolBar1 = nullptr;
    QFrame *Bevel_Panel = nullptr;
    QMenu *PopupMenu1 = nullptr;

    // Set on a control while it refuses to be left (a numeric edit whose
    // value is out of range); read right after taking the focus away.
    static const char *const ExitRefusedProperty;

    // Takes the focus away from the focused control so that its exit step
    // runs; false when the control refused to be left.
    bool removeFocus();

protected:
    // Runs once, after the derived screen's constructor, before the first show.
    virtual void FormCreate();
    // Runs each time the screen is shown.
    virtual void FormShow();
    virtual void FormClose(QCloseEvent *event);
    // Sees every key pressed on the screen's controls first while KeyPreview
    // is on; returns true when it used the key up.
    virtual bool FormKeyPress(QKeyEvent *event);
    // Sets the screen's texts; runs again on a language switch.
    virtual void retranslate();

    // The Enter-to-next rules. Returns true when the key was used up.
    enum class EnterRule {
        NextControl, // grid: next column; multi-line text: left alone; else next control
        Filter,      // like NextControl, but multi-line text moves on too, no focus does
                     // nothing, and failures while moving are ignored
    };
    bool enterToNext(EnterRule rule);
    static bool isEnter(const QKeyEvent *event);
    // Moves a grid's current cell one column to the right, wrapping from the
    // last visible column to the first.
    static void nextGridColumn(QAbstractItemView *grid);

    // A tool bar button, placed before the trailing ones (the exit button).
    QToolButton *addToolButton(const QString &name, QStyle::StandardPixmap icon, bool trailing = false);
    // A pop-up menu item; its shortcut works anywhere on the screen.
    QAction *addMenuItem(const QString &name, const QKeySequence &shortcut = {});

    // Whether the first show puts the screen in the middle of its screen.
    void setCentred(bool on) { m_centred = on; }
    // Whether the first show fixes the screen's size.
    void setFixedBorder(bool on) { m_fixedBorder = on; }

    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *m_body;
    QHBoxLayout *m_toolLayout;
    int m_trailing = 0;
    bool m_keyPreview = false;
    bool m_created = false;
    bool m_shownOnce = false;
    bool m_centred = false;
    bool m_fixedBorder = false;
};
