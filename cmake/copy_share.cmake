# Copies the folders of share/ beside the programs, when there are any.
if(EXISTS ${FROM})
  file(COPY ${FROM}/ DESTINATION ${TO})
endif()
