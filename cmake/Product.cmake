# What Obrin is called and who makes it, wherever a system shows them: the executable's version
# record, the Windows installer and the Debian package. The version is the one in project().
set(OBRIN_PRODUCT_NAME Obrin)
set(OBRIN_MANUFACTURER "The Obrin developers")
