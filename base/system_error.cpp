/*
 * Turns an errno value into the cause shown to the user. Each code listed in the switch gets a
 * fixed Russian phrase, and any other code gets the C library's own text.
 */
#include "base/system_error.h"

#include <cerrno>
#include <cstring>

namespace korvald {

std::string SystemErrorText(int error) {
    switch (error) {
    case ENOENT:
        return "Нет такого файла или каталога";
    case EISDIR:
        return "Это каталог";
    case ENOTDIR:
        return "Это не каталог";
    case EACCES:
        return "Отказано в доступе";
    case EPERM:
        return "Операция не позволена";
    case ENOSPC:
        return "На устройстве не осталось свободного места";
    case EDQUOT:
        return "Превышена дисковая квота";
    case EROFS:
        return "Файловая система доступна только для чтения";
    case ENAMETOOLONG:
        return "Слишком длинное имя файла";
    case ELOOP:
        return "Слишком много уровней символьных ссылок";
    case EEXIST:
        return "Файл уже существует";
    case EBUSY:
        return "Устройство или ресурс занято";
    case ETXTBSY:
        return "Текстовый файл занят";
    case EFBIG:
        return "Файл слишком велик";
    case EIO:
        return "Ошибка ввода-вывода";
    // A per-process limit and a system-wide limit read the same to a user, so both get one phrase.
    case EMFILE:
    case ENFILE:
        return "Слишком много открытых файлов";
    case ENOMEM:
        return "Недостаточно памяти";
    case EXDEV:
        return "Ссылка между разными файловыми системами";
    default:
        // The strerror text is copied into the returned string, so a later strerror call cannot
        // change it.
        return std::strerror(error);
    }
}

} // namespace korvald
