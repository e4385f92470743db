/*
 * Answers the game's dialogs, waits and sound requests from queues that a test fills beforehand,
 * so nothing blocks on a user. A dialog request is recorded, then takes the front entry of its
 * queue, so entries must be queued in the order the game will ask. A request that finds its queue
 * empty adds a line to `unexpected` and gets a fallback reply. After the run, leftOver() names
 * what was queued but not consumed. Once quit() has set ending_, a wait returns false without
 * running its action.
 */
#include "ui/ScriptedPlatform.h"

#include "ui/FileNames.h"
#include "ui/HelpWindow.h"

#include <QUrl>
#include <QWidget>

namespace ui {

void RecordingMediaDevice::command(const std::string& command)
{
    // Recorded before the state changes, so "open" is listed too although it alters neither flag.
    commands.push_back(command);
    if (command == "play") {
        playing_ = true;
        reachedEnd_ = false;
    } else if (command == "stop" || command == "close") {
        playing_ = false;
    }
}

ScriptedPlatform::ScriptedPlatform() = default;

// Defined here because deleting helpWindow_ needs the complete HelpWindow type.
ScriptedPlatform::~ScriptedPlatform() = default;

std::string ScriptedPlatform::dataFolder()
{
    // Made on first use and then kept: later calls give the same path, and QTemporaryDir deletes
    // the folder when the double is destroyed.
    if (!dataFolder_) {
        dataFolder_ = std::make_unique<QTemporaryDir>();
    }
    return dataFolder_->path().toStdString();
}

void ScriptedPlatform::answer(Answer answer, const std::string& containing) { answers_.push_back({answer, containing}); }

void ScriptedPlatform::input(const std::string& text) { inputs_.push_back(text); }

void ScriptedPlatform::fileName(const std::string& name) { fileNames_.push_back(name); }

void ScriptedPlatform::onWait(std::function<void(QWidget&)> action) { waitActions_.push_back(std::move(action)); }

Answer ScriptedPlatform::messageBox(const std::string& text, Buttons buttons, const std::string& title)
{
    boxes.push_back({text, title, buttons});
    if (answers_.empty()) {
        unexpected.push_back("message box: " + text);
        // The same fallback QtPlatform gives for a box when the program is ending.
        return buttons == Buttons::YesNo ? Answer::No : (buttons == Buttons::OkCancel ? Answer::Cancel : Answer::Ok);
    }
    Scripted next = answers_.front();
    answers_.pop_front();
    // A mismatch is only reported: the answer is already used up and still returned, so later
    // answers keep their places. An empty `containing` fits any text.
    if (!next.containing.empty() && text.find(next.containing) == std::string::npos) {
        unexpected.push_back("message box \"" + text + "\" where one containing \"" + next.containing + "\" was expected");
    }
    return next.answer;
}

Answer ScriptedPlatform::questionByButtonsOnly(const std::string& text, const std::string& title)
{
    const std::size_t vorher = boxes.size();
    const Answer antwort = messageBox(text, Buttons::YesNo, title);
    if (boxes.size() > vorher) {
        boxes.back().byButtonsOnly = true;
    }
    return antwort;
}

void ScriptedPlatform::informationBox(const std::string& text, const std::string& title)
{
    messageBox(text, Buttons::Ok, title);
    boxes.back().icon = Icon::Information;
}

void ScriptedPlatform::informationBoxBeside(const std::string& text, const QRect& keepClear)
{
    // A double built on this one may answer the box without recording it.
    const std::size_t vorher = boxes.size();
    informationBox(text, {});
    if (boxes.size() > vorher) {
        boxes.back().keepClear = keepClear;
    }
}

void ScriptedPlatform::showHelp(const std::string& file)
{
    help.push_back(file);
    // Without the window a missing help file goes unreported; only the request is recorded.
    if (showsHelpWindow) {
        if (!helpWindow_) {
            helpWindow_ = std::make_unique<HelpWindow>();
        }
        const QUrl adresse = helpAddress(file);
        if (adresse.isEmpty()) {
            unexpected.push_back("help file missing: " + file);
        } else {
            helpWindow_->open(adresse, keyboard());
        }
    }
    if (whenHelpShown) {
        whenHelpShown();
    }
}

void ScriptedPlatform::pause(int milliseconds)
{
    ++pauses;
    if (whilePausing) {
        whilePausing();
    }
}

std::string ScriptedPlatform::inputBox(const std::string& prompt, const std::string& title, const std::string& defaultText)
{
    inputPrompts.push_back(prompt);
    inputDefaults.push_back(defaultText);
    // The default text is recorded but never returned by itself; the empty text reads as Cancel to
    // the caller.
    if (inputs_.empty()) {
        unexpected.push_back("input box: " + prompt);
        return {};
    }
    std::string text = inputs_.front();
    inputs_.pop_front();
    return text;
}

std::string ScriptedPlatform::saveFileName(const std::string& filter)
{
    fileFilters.push_back(filter);
    // The empty name is what a cancelled dialog gives.
    if (fileNames_.empty()) {
        unexpected.push_back("save dialog");
        return {};
    }
    std::string name = fileNames_.front();
    fileNames_.pop_front();
    // As the real dialog: the name comes back with the filter's ending.
    return withEnding(name, filterEnding(filter));
}

std::string ScriptedPlatform::openFileName(const std::string& filter)
{
    fileFilters.push_back(filter);
    if (fileNames_.empty()) {
        unexpected.push_back("open dialog");
        return {};
    }
    std::string name = fileNames_.front();
    fileNames_.pop_front();
    // As the real dialog: a name given without the filter's ending finds the file with it.
    return existingWithEnding(name, filterEnding(filter));
}

bool ScriptedPlatform::waitUntilHidden(QWidget& widget)
{
    if (ending_) {
        return false;
    }
    if (!widget.isVisible()) {
        return true;
    }
    ++waits;
    if (waitActions_.empty()) {
        unexpected.push_back("wait for " + widget.objectName().toStdString());
        widget.hide();
        return !ending_;
    }
    // Taken off the queue before it runs, so that a wait started inside the action gets the next
    // entry, not this one again.
    auto action = std::move(waitActions_.front());
    waitActions_.pop_front();
    action(widget);
    // The caller counts on a hidden widget after true, so one left showing is reported and hidden.
    // After quit() it may stay visible, since the result is then false.
    if (!ending_ && widget.isVisible()) {
        unexpected.push_back("wait for " + widget.objectName().toStdString() + " still shown after its scripted action");
        widget.hide();
    }
    return !ending_;
}

void ScriptedPlatform::quit()
{
    // Counts repeated calls as well; each also adds another "close" to both devices' records.
    ++quits;
    ending_ = true;
    background.command("close");
    battle.command("close");
}

std::vector<std::string> ScriptedPlatform::leftOver() const
{
    std::vector<std::string> left;
    for (const auto& a : answers_) {
        left.push_back("unused message box answer" + (a.containing.empty() ? std::string() : " for \"" + a.containing + "\""));
    }
    for (const auto& i : inputs_) {
        left.push_back("unused input \"" + i + "\"");
    }
    for (const auto& f : fileNames_) {
        left.push_back("unused file name \"" + f + "\"");
    }
    // One line however many actions remain: three unused ones still give a single entry.
    if (!waitActions_.empty()) {
        left.push_back("unused wait action");
    }
    return left;
}

} // namespace ui
