/*
 * Parses arbitrary bytes as haircut records, writes the whole ones back and demands the same names
 * and points on rereading.
 */
#include <cstdlib>
#include <span>
#include <vector>

#include "game/salon/hair_save_data.h"
#include "tests/fuzz/reader_entries.h"

namespace tress_fuzz {

int HaircutInput(const std::uint8_t* data, std::size_t size) {
    const game::HaircutFile file = game::HaircutFile::Parse(std::span(data, size));
    // On an error the bad index must equal the number of records kept: after three good records it
    // is 3.
    if (!file.error.empty() && file.badRecord != int(file.records.size())) std::abort();
    std::vector<std::uint8_t> written;
    for (const auto& record : file.records)
        record.WriteToBinary(written);
    const game::HaircutFile again = game::HaircutFile::Parse(written);
    if (!again.error.empty() || again.records.size() != file.records.size()) std::abort();
    for (std::size_t i = 0; i < again.records.size(); ++i)
        if (again.records[i].name != file.records[i].name ||
            again.records[i].p != file.records[i].p)
            std::abort();
    return 0;
}

}  // namespace tress_fuzz
