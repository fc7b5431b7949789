/// The shape of the small popups that wrap one option widget: the title and the two button texts come from the
/// widget's translation context, the widget fills the popup without margins, and accepting the popup saves the
/// widget's remembered values. The caller runs the popup modally and starts the step with the record only when it was
/// accepted; after a rejection it drops the record, which holds the edited values.
#pragma once

#include <QDialog>

class PopupWidgetBase;
class QDialogButtonBox;
class QPushButton;

enum class OptionPopupLayout {
    /// The widget, a stretch and the buttons, at the size of the contents.
    StretchAboveButtons,
    /// The widget, the buttons and a stretch.
    StretchBelowButtons,
    /// The widget and the buttons.
    Plain,
    /// The widget and the buttons, at the size of the contents.
    Fixed,
};

/// Lays out `widget`, which `popup` takes over, and returns the buttons, whose accept button comes first.
QDialogButtonBox* wrapOptionWidget(QDialog& popup, PopupWidgetBase& widget, const QString& title,
                                   const QString& acceptText, const QString& rejectText, OptionPopupLayout layout);

/// The button of the accept role.
QPushButton* acceptButton(const QDialogButtonBox& buttons);

/// Puts the caller's record back as it was when the popup opened, when the popup is rejected: the widget writes into
/// the record while the user edits, and a rejected popup is to change nothing. Make it before the widget, which
/// writes into the record while it is built.
template <class Record>
class RestoredOnReject {
public:
    RestoredOnReject(QDialog& popup, Record& record) {
        QObject::connect(&popup, &QDialog::rejected, &popup, [before = record, &record] { record = before; });
    }
};
