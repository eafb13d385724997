/*
 * Builds the page requests of the appliance's web administration as plain values: a target with
 * encoded parameters, and the form in which the credentials become bytes. Nothing is sent here:
 * the sender asks the request for its host and its encoded credentials and passes them to the
 * fetcher with the target.
 */
#include "admin/admin_requests.h"

#include "records/appliance_info.h"

namespace nasdock {

namespace {

QByteArray Param(const QByteArray &bytes)
{
    // Works byte by byte, so the caller picks the character set first: "a&b" becomes "a%26b".
    return bytes.toPercentEncoding();
}

} // namespace

QString AdminRequest::HostOf(const ApplianceInfo &record) const
{
    return record.ipText;
}

QByteArray AdminRequest::Encode(QStringView credential) const
{
    return credentials == CredentialForm::Utf8 ? credential.toUtf8() : LocalText(credential);
}

QByteArray LocalText(QStringView text)
{
    return text.toLocal8Bit();
}

AdminRequest LanguageUpdateRequest(const QString &languageName)
{
    // The name travels in the locale's character set although the credentials go in UTF-8.
    return {"/generalsetup/processlangupdate.asp?language=" + Param(LocalText(languageName)) + "&submit=update",
            CredentialForm::Utf8};
}

AdminRequest DeviceNameUpdateRequest(const QString &newName)
{
    return {"/generalsetup/processnetworkname.asp?machine_name=" + Param(LocalText(newName)) + "&submit=update",
            CredentialForm::Utf8};
}

AdminRequest VolumeListRequest()
{
    return {"drivemgt/pool_info.asp", CredentialForm::AsIs};
}

AdminRequest CreateShareRequest(const QString &shareName, const QString &volume, const SecretText &sharePassword)
{
    const QByteArray start = "filesharing/addshare_process.asp?new_share_name=" + Param(shareName.toUtf8()) +
                             "&new_share_pool=" + Param(LocalText(volume)) + "&share_password=";
    QByteArray password = LocalText(sharePassword.View());
    QByteArray encoded = Param(password);
    // Made at its full size at once, so that no shorter copy of the password is left behind.
    QByteArray target;
    target.reserve(start.size() + encoded.size());
    target.append(start).append(encoded);
    WipeText(encoded);
    WipeText(password);
    // Moved, not copied, so that the caller's target is the one holder of the password bytes when
    // it is wiped.
    return {std::move(target), CredentialForm::AsIs};
}

AdminRequest ShareInfoRequest()
{
    return {"filesharing/share_info.asp", CredentialForm::AsIs};
}

AdminRequest DeleteShareRequest(const QByteArray &shareKey, const QByteArray &volume)
{
    // Both values go out byte for byte as given, with no change of character set.
    return {"filesharing/delete_share_result.asp?share=" + Param(shareKey) + "&pool=" + Param(volume),
            CredentialForm::AsIs};
}

AdminRequest SafeRemovalRequest(const QByteArray &disk)
{
    return {"drivemgt/safely_remove_disk_result.asp?disk=" + Param(disk), CredentialForm::AsIs};
}

} // namespace nasdock
