// Saves the options again and again into the settings file named on its
// command line, each save holding one of two complete sets of values, until
// it is killed. The settings durability test kills it in the middle of its
// saves and reads what is left.
#include "base/settings_store.h"
#include "setup/saved_options.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) return 2;
    using namespace mireltest::saved_options;
    auto store = mireltest::settings_store::in_file(app.arguments().at(1));
    const QString keys[] = {answer_when_wrong_key, answer_when_right_key, timed_test_key,  random_answers_key,
                            random_questions_key,  score_graph_key,       back_button_key, timed_minutes_key};
    for (long round = 0;; ++round) {
        const QString value = round % 2 == 0 ? QStringLiteral(" 0") : QStringLiteral(" 1");
        store->write(section, marker_key, marker);
        for (const QString& key : keys) store->write(section, key, value);
        if (!store->save()) return 1;
        if (round == 0) {
            std::fputs("saving\n", stdout);  // the test starts its count from here
            std::fflush(stdout);
        }
    }
}
