/*
 * Fills the program-wide warband tag tables, each only while it is empty, so repeated calls add no
 * duplicate letters.
 */
#include "game/tag_letters.h"

std::vector<char> silver_tag_letters;
std::vector<char> gold_tag_letters;

void fill_tag_letters()
{
    if (silver_tag_letters.empty()) {
        for (char letter = 'A'; letter <= 'Z'; ++letter)
            silver_tag_letters.push_back(letter);
    }
    if (gold_tag_letters.empty()) {
        for (char letter = 'a'; letter <= 'z'; ++letter)
            gold_tag_letters.push_back(letter);
    }
}
